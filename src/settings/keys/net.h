#pragma once

#include "product/product.h"

#include <QtGlobal>

// Keys of the "net/" group. Stored in the user's INI file: never rename a key.
namespace settings::net {

// Hosts under this domain belong to the account service.
inline constexpr char kServiceDomain[] = "net/service_domain";
inline constexpr const char *kServiceDomainDefault = product::kDomain;

// Id of the last account service server that answered; absent or 0: the default address.
inline constexpr char kApiServerId[] = "net/api_server_id";
// Keys of an earlier release, removed when found.
inline constexpr char kLegacyApiServerHost[] = "net/api_server_host";
inline constexpr char kLegacyWebHost[] = "net/web_host";

// Base address of the speed-test server (its "/ping", "/down" and "/up");
// absent or empty: "https://speedtest." and the product's domain.
inline constexpr char kSpeedTestUrl[] = "net/speedtest_url";

// The maker's download page, opened when an update cannot be installed here;
// absent, empty or not an https address: the product's web site and "/download".
inline constexpr char kDownloadPageUrl[] = "net/download_page_url";
inline constexpr char kDownloadPagePath[] = "/download";

// Largest panel API reply taken in, in bytes; absent or below 1: the default,
// 256 MiB, twice the largest real catalogue seen (a live list of 107 MB).
// A reply is held whole and its records take about twice its size again, so
// the default keeps one sync within what a desktop can spare. A reply past
// it fails its request, and the stored catalogue stays.
inline constexpr char kPanelReplyMaxBytes[] = "net/panel_reply_max_bytes";
inline constexpr qint64 kPanelReplyMaxBytesDefault = qint64(256) << 20;

} // namespace settings::net
