#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1: a small static server, nothing but GET and HEAD.

    scripts/web-serve.py [folder] [--port N]   (default build/web, port 8080; 0 picks a free one)

Prints "serving http://127.0.0.1:PORT/twinroll.html" once it listens. Files are sent
uncached, with the types a browser insists on (application/wasm for the module).
Only files inside the folder are served: no listings, no links out of it.
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def list_directory(self, path):
        self.send_error(404)
        return None

    def translate_path(self, path):
        translated = os.path.realpath(super().translate_path(path))
        root = os.path.realpath(self.directory)
        return translated if translated == root or translated.startswith(root + os.sep) else os.path.join(root, "\0")

    def log_message(self, format, *args):
        if os.environ.get("TWINROLL_WEB_SERVE_LOG"):
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serves the web build on 127.0.0.1.")
    parser.add_argument("folder", nargs="?", default="build/web")
    parser.add_argument("--port", type=int, default=8080)
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.folder, "twinroll.html")):
        sys.exit(f"web-serve: no twinroll.html in {options.folder} (build the web preset first)")
    handler = functools.partial(Handler, directory=options.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        print(f"serving http://127.0.0.1:{server.server_address[1]}/twinroll.html", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
