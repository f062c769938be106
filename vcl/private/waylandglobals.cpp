#include "vcl/private/waylandglobals.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Spoken in the wire protocol itself, so that a program on X11 loads no Wayland library for it.
// Every message is the object's id, then its size (bytes, header included) in the upper half of
// a word and its opcode in the lower; arguments are words, a string a length-prefixed run of
// bytes (its NUL counted) padded to a word.
namespace {

constexpr std::uint32_t Display = 1, Registry = 2, Callback = 3;
constexpr std::uint32_t DisplaySync = 0, DisplayGetRegistry = 1;
constexpr std::uint32_t RegistryGlobal = 0, CallbackDone = 0;

int Connect()
{
    const char *name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        name = "wayland-0";
    std::string path = name;
    if (path.front() != '/') {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
            return -1;
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const void *data, std::size_t size)
{
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = send(fd, bytes, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes += n;
        size -= std::size_t(n);
    }
    return true;
}

bool ReadAll(int fd, void *data, std::size_t size)
{
    char *bytes = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t n = recv(fd, bytes, size, 0);
        if (n <= 0)
            return false;
        bytes += n;
        size -= std::size_t(n);
    }
    return true;
}

// A global's interface name: after its numeric name, a string.
std::optional<std::string> InterfaceOf(const std::vector<std::uint32_t> &arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const std::uint32_t length = arguments[1];
    if (length == 0 || (length + 3) / 4 > arguments.size() - 2)
        return std::nullopt;
    const char *text = reinterpret_cast<const char *>(arguments.data() + 2);
    return std::string(text, strnlen(text, length - 1));
}

} // namespace

std::optional<std::vector<std::string>> WaylandGlobals()
{
    if (std::getenv("WAYLAND_SOCKET"))
        return std::nullopt;
    const int fd = Connect();
    if (fd < 0)
        return std::nullopt;
    // The registry, then a sync whose answer comes after every global has been announced.
    const std::uint32_t request[] = {Display, (12u << 16) | DisplayGetRegistry, Registry,
                                     Display, (12u << 16) | DisplaySync, Callback};
    std::optional<std::vector<std::string>> globals;
    if (WriteAll(fd, request, sizeof request)) {
        std::vector<std::string> names;
        for (std::uint32_t header[2]; ReadAll(fd, header, sizeof header);) {
            const std::uint32_t size = header[1] >> 16, opcode = header[1] & 0xffff;
            if (size < 8 || size % 4 != 0)
                break;
            std::vector<std::uint32_t> arguments((size - 8) / 4);
            if (!ReadAll(fd, arguments.data(), size - 8))
                break;
            if (header[0] == Callback && opcode == CallbackDone) {
                globals = std::move(names);
                break;
            }
            if (header[0] == Registry && opcode == RegistryGlobal)
                if (auto interface = InterfaceOf(arguments))
                    names.push_back(std::move(*interface));
        }
    }
    close(fd);
    return globals;
}
