#pragma once

#include "product/product.h"

// Keys of the "net/" group. Stored in the user's INI file: never rename a key.
namespace settings::net {

// Hosts under this domain belong to the account service.
inline constexpr char kServiceDomain[] = "net/service_domain";
inline constexpr const char *kServiceDomainDefault = product::kDomain;

} // namespace settings::net
