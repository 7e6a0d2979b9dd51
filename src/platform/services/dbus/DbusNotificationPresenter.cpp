/*
 * Sends each notification as a Notify call on the user's session bus, or logs it when that cannot
 * be done. The first Present makes the connection through Connect, which finds the address, opens
 * a private connection and registers it. The outcome of that one attempt is remembered in tried_
 * and connection_, so later calls neither retry nor repeat the message on standard error.
 * NotifyCall builds the message, and Present sends it and releases it.
 */
#include "platform/services/dbus/DbusNotificationPresenter.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/services/LogNotificationPresenter.h"

namespace engine::dbus {
namespace {

constexpr const char* kNotifyService = "org.freedesktop.Notifications";
constexpr const char* kNotifyPath = "/org/freedesktop/Notifications";
constexpr int kExpireDefault = -1;

// The session bus's address: the environment's, else the user's socket
// systemd makes. Empty when neither exists: no autolaunching a bus.
std::string SessionAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  // With XDG_RUNTIME_DIR set to /run/user/1000 this gives unix:path=/run/user/1000/bus, provided a
  // socket exists there.
  const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
  std::error_code ec;
  if (!std::filesystem::is_socket(socket, ec)) return {};
  return "unix:path=" + socket.string();
}

bool AppendString(DBusMessageIter& it, const std::string& text) {
  const char* value = text.c_str();
  return dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &value);
}

// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout).
DBusMessage* NotifyCall(const std::string& appName, const Notification& n) {
  DBusMessage* call = dbus_message_new_method_call(kNotifyService, kNotifyPath, kNotifyService, "Notify");
  if (!call) return nullptr;
  DBusMessageIter it;
  dbus_message_iter_init_append(call, &it);
  // Zero replaces nothing, so each notification stands on its own.
  const dbus_uint32_t replaces = 0;
  const dbus_int32_t expire = kExpireDefault;
  // Arguments must be appended in the signature's order, which the && chain keeps while stopping
  // at the first failure. The empty actions and hints are still opened and closed, since the
  // signature requires both arrays. An empty title sends appName as the summary.
  DBusMessageIter actions, hints;
  // The title is often empty (the game reminder): the desktop then shows the body alone.
  const bool ok = AppendString(it, appName) && dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT32, &replaces) &&
                  AppendString(it, "") && AppendString(it, n.title.empty() ? appName : n.title) &&
                  AppendString(it, n.body) && dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "s", &actions) &&
                  dbus_message_iter_close_container(&it, &actions) &&
                  dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
                  dbus_message_iter_close_container(&it, &hints) &&
                  dbus_message_iter_append_basic(&it, DBUS_TYPE_INT32, &expire);
  // The caller owns the returned message and must unref it.
  if (ok) return call;
  dbus_message_unref(call);
  return nullptr;
}

}  // namespace

struct DbusNotificationPresenter::Connection {
  DBusConnection* bus = nullptr;
  ~Connection() {
    // A private connection has to be closed before its last reference is dropped.
    if (!bus) return;
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
  }
};

DbusNotificationPresenter::DbusNotificationPresenter(std::string appName) : appName_(std::move(appName)) {}

// Defined here because unique_ptr needs the complete Connection type to delete it.
DbusNotificationPresenter::~DbusNotificationPresenter() = default;

bool DbusNotificationPresenter::Connect() {
  if (tried_) return connection_ != nullptr;
  tried_ = true;
  const std::string address = SessionAddress();
  if (address.empty()) {
    std::cerr << "notifications: no D-Bus session bus; notifications are logged instead\n";
    return false;
  }
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
  // The bus accepts no other calls before registration. A failure here releases the connection and
  // nulls bus, so both failures share the report below.
  if (bus && !dbus_bus_register(bus, &error)) {
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    bus = nullptr;
  }
  if (!bus) {
    std::cerr << "notifications: D-Bus session bus unreachable (" << (error.message ? error.message : "no reason")
              << "); notifications are logged instead\n";
    dbus_error_free(&error);
    return false;
  }
  // Losing the bus must not end the game's process, which libdbus can otherwise do on a
  // disconnect.
  dbus_connection_set_exit_on_disconnect(bus, false);
  connection_ = std::make_unique<Connection>();
  connection_->bus = bus;
  return true;
}

void DbusNotificationPresenter::Present(const Notification& notification, const NotificationChannel* channel) {
  // Null covers both a missing bus and a message that could not be built; either way the
  // notification is logged.
  DBusMessage* call = Connect() ? NotifyCall(appName_, notification) : nullptr;
  if (!call) {
    LogNotificationPresenter().Present(notification, channel);
    return;
  }
  // No reply is awaited: the frame never waits on the desktop.
  dbus_message_set_no_reply(call, true);
  dbus_connection_send(connection_->bus, call, nullptr);
  // Sending only queues the message; the flush writes it out, as no main loop here drives the
  // connection.
  dbus_connection_flush(connection_->bus);
  dbus_message_unref(call);
}

}  // namespace engine::dbus
