/*
 * Pins down which text passes as a URL component, a host or an openable address, then how store
 * pages and the logging opener behave with such text. The first tests run the static checks over
 * tables of accepted and refused input. The later ones go through StoreListing and LogUrlOpener,
 * and a built page address must itself pass the openable check.
 */
#include "platform/services/Url.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/services/LogUrlOpener.h"
#include "platform/services/StoreListing.h"

namespace {

using engine::LogUrlOpener;
using engine::StoreListing;
using engine::Url;

TEST(UrlTest, EncodeComponentKeepsOnlyUnreservedCharacters) {
  // Encoding works on bytes with upper-case hex, so the two UTF-8 bytes C3 A9 become %C3%A9. A
  // space becomes %20, not the + of form encoding.
  const std::pair<const char*, const char*> cases[] = {
      {"com.twinroll.game", "com.twinroll.game"},
      {"Az09-._~", "Az09-._~"},
      {"a b&c=d", "a%20b%26c%3Dd"},
      {"/?#+%", "%2F%3F%23%2B%25"},
      {"\xC3\xA9", "%C3%A9"},
      {"", ""},
  };
  for (const auto& [text, encoded] : cases) EXPECT_EQ(Url::EncodeComponent(text), encoded) << text;
}

TEST(UrlTest, IsHostTakesDottedLabelsAndAnOptionalPort) {
  // A trailing dot counts as an empty last label and is refused. A port needs at least one digit,
  // and six are too many.
  const std::pair<const char*, bool> cases[] = {
      {"store.example", true},   {"localhost", true},     {"a-b.example:8080", true}, {"x1.y2.z3", true},
      {"", false},               {".example", false},     {"store..example", false},  {"store.example.", false},
      {"-store.example", false}, {"store-.example", false}, {"store.example:", false}, {"store.example:123456", false},
      {"store.example/x", false}, {"user@store.example", false}, {"store example", false}, {"st\xC3\xB6re.example", false},
  };
  for (const auto& [host, ok] : cases) EXPECT_EQ(Url::IsHost(host), ok) << host;
}

TEST(UrlTest, IsOpenableTakesPlainWebAddressesOnly) {
  // The scheme matches in either case, and a fragment may follow the port directly. An address
  // later in the text does not help: the scheme must come first.
  const std::pair<const char*, bool> cases[] = {
      {"https://store.example/store/apps/details?id=com.twinroll.game", true},
      {"HTTP://store.example", true},
      {"https://localhost:8080#top", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help https://store.example", false},
      {"https://", false},
      {"https:///path", false},
      {"https://store.example/a b", false},
      {"https://store.example/\n", false},
      {"https://store.example/\"x", false},
      {"https://store.example/`id`", false},
      {"https://user@store.example/", false},
      {"ftp://store.example", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(Url::IsOpenable(url), ok) << url;
}

TEST(StoreListingTest, PageUrlIsTheDetailsPathWithTheEncodedIdentifier) {
  std::string error;
  EXPECT_EQ(StoreListing::Default().PageUrl(), "https://store.example/store/apps/details?id=com.twinroll.game");
  // Left raw, the & would end the id parameter and make x=1 a second one.
  const auto odd = StoreListing::Make("store.example:8443", "com.example.app&x=1", error);
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->PageUrl(), "https://store.example:8443/store/apps/details?id=com.example.app%26x%3D1");
  EXPECT_TRUE(Url::IsOpenable(odd->PageUrl()));
}

TEST(StoreListingTest, RefusesAHostThatIsNotAHostNameAndAnEmptyIdentifier) {
  std::string error;
  // If accepted, the question mark would push the appended details path into the query of another
  // page.
  EXPECT_FALSE(StoreListing::Make("evil.example/path?", "com.twinroll.game", error));
  EXPECT_EQ(error, "store host 'evil.example/path?' is not a host name");
  EXPECT_FALSE(StoreListing::Make("store.example", "", error));
  EXPECT_EQ(error, "the package identifier is empty");
}

TEST(LogUrlOpenerTest, LogsTheAddressInsteadOfOpeningItAndRefusesWhatARealOpenerWould) {
  std::ostringstream log;
  LogUrlOpener opener(log);
  EXPECT_TRUE(opener.OpenUrl("https://store.example/store/apps/details?id=a"));
  // The refused text is not echoed. A fixed phrase is logged, so the newline in the input cannot
  // break up the log.
  EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd\n"));
  EXPECT_EQ(log.str(), "open url: https://store.example/store/apps/details?id=a\nrefused url: (not a web address)\n");
}

}  // namespace
