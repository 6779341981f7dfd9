/*
 * Builds a news data file and sends it, with the upload key, to the configured server.
 * UploadNewsData checks the key, then the folder name, then the server address, and the first
 * check that fails ends the call with words to done before a request is made. MaySendNewsKey
 * judges the address by the host that HostOf cuts out of it.
 */
#include "events/news/news_upload.h"

#include <cstdlib>

#include "events/news/news_rules.h"
#include "platform/base/format.h"
#include "platform/net/http.h"
#include "save/client/data_net_config.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

// The host of an http or https address, without its port or brackets.
std::string_view HostOf(std::string_view url) {
  const size_t start = url.find("://");
  if (start == url.npos) return {};
  url.remove_prefix(start + 3);
  // The path, query and fragment go first, so that an "@" or ":" in them is not taken for part of
  // the host.
  url = url.substr(0, url.find_first_of("/?#"));
  // What stands before the last "@" is user info: "localhost@other:80" names the host "other", not
  // this machine.
  url = url.substr(url.rfind('@') == url.npos ? 0 : url.rfind('@') + 1);
  // An IPv6 host has colons of its own, so it must be taken before the port is cut: "[::1]:80"
  // gives "::1".
  if (url.starts_with('[')) return url.substr(1, url.find(']') - 1);
  return url.substr(0, url.find(':'));
}

}  // namespace

bool MaySendNewsKey(std::string_view url) {
  if (url.starts_with("https://")) return !HostOf(url).empty();
  if (!url.starts_with("http://")) return false;
  const std::string_view host = HostOf(url);
  // Only digits and dots count as a numeric address, so a name that merely begins with "127." is
  // refused.
  const bool dotted = host.find_first_not_of("0123456789.") == host.npos;
  return host == "localhost" || host == "::1" || (dotted && host.starts_with("127."));
}

std::string GenerateNewsJson(int id, NewsType type, const std::string& banner_title,
                             const std::string& banner_des, const std::string& banner_time,
                             const std::string& detail_json) {
  NewsServerInfo info;
  info.Id = id;
  info.IsOn = false;
  info.Type = type;
  info.BannerTitle = banner_title;
  info.BannerDes = banner_des;
  info.BannerTime = banner_time;
  info.BannerTexName = "default";
  info.DetailJson = detail_json;
  return ToJson(info).Dump(2);
}

void UploadNewsData(Owner owner, const std::string& id, const std::string& language,
                    const std::string& text, std::function<void(const std::string& words)> done) {
  const char* key = std::getenv(kNewsKeyVariable);
  const std::string& server = DataNetConfig::Instance().server_url;
  if (!key || !*key) return done(Concat("Nothing sent: set ", kNewsKeyVariable, "."));
  if (!IsNewsFolderName(id)) return done("Nothing sent: the id is not 1 to 9 decimal digits.");
  if (server.empty() || !MaySendNewsKey(server)) {
    return done("Nothing sent: the key goes only to this machine or over https.");
  }
  const std::string url =
      Concat(server, protocol::kNewsUploadRoot, id, "/", language, "/data.json");
  HttpRequest request = HttpRequest::Put(url, text, {{std::string(protocol::kNewsKeyHeader), key}});
  request.timeout = 10;
  Http::Send(owner, std::move(request), [done](const HttpResponse& response) {
    // A status other than 0 with a body passes on the server's own words, refusals included;
    // status 0 or an empty body reports the response's error instead.
    if (response.status != 0 && !response.body.empty()) return done(response.body);
    done(Concat("Not sent: ", response.error));
  });
}

}  // namespace doorstep
