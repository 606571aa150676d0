/*
 * Asks the system for this machine's host name and the addresses it resolves to, and checks
 * whether a text is an IPv4 address.
 */
#include "engine/net/HostAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <climits>

namespace engine {

Result<std::vector<std::string>> ResolveOwnHostName() {
    char name[HOST_NAME_MAX + 1] = {};
    // One byte less than the buffer is offered, so the zeroed last byte still ends a name that
    // fills it.
    if (gethostname(name, sizeof name - 1) != 0)
        return Result<std::vector<std::string>>::Fail("no host name");
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Fixing one socket type keeps an address from being listed once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    if (const int rc = getaddrinfo(name, nullptr, &hints, &list); rc != 0)
        return Result<std::vector<std::string>>::Fail(gai_strerror(rc));
    std::vector<std::string> out;
    for (addrinfo* a = list; a; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void* where =
            a->ai_family == AF_INET
                ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr)
                : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr);
        if ((a->ai_family == AF_INET || a->ai_family == AF_INET6) &&
            inet_ntop(a->ai_family, where, text, sizeof text))
            out.emplace_back(text);
    }
    // The texts in `out` are copies, so the list can go.
    freeaddrinfo(list);
    return out;
}

std::string OwnHostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

bool IsIPv4(std::string_view text) {
    if (text.size() > 15) return false;
    in_addr address{};
    return inet_pton(AF_INET, std::string(text).c_str(), &address) == 1;
}

}  // namespace engine
