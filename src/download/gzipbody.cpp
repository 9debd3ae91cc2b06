#include "download/gzipbody.h"

#include <zlib.h>

#include <array>

namespace {

// One zlib stream for gzip members, ended on every way out.
class Inflater {
public:
    Inflater() { ready_ = inflateInit2(&stream_, 16 + MAX_WBITS) == Z_OK; }
    ~Inflater()
    {
        if (ready_)
            inflateEnd(&stream_);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    bool ready() const { return ready_; }
    z_stream &stream() { return stream_; }

private:
    z_stream stream_{};
    bool ready_ = false;
};

} // namespace

std::optional<std::string> gunzipBody(std::string_view body, std::size_t maxBytes)
{
    Inflater inflater;
    if (!inflater.ready() || body.empty())
        return std::nullopt;
    z_stream &stream = inflater.stream();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.data()));
    stream.avail_in = uInt(body.size());
    std::string decoded;
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        if (decoded.size() + produced > maxBytes)
            return std::nullopt;
        decoded.append(chunk.data(), produced);
        if (status == Z_STREAM_END) {
            // Another member may follow; the body ends only at a member's end.
            if (stream.avail_in == 0)
                return decoded;
            if (inflateReset(&stream) != Z_OK)
                return std::nullopt;
        } else if (status != Z_OK) {
            // A cut body leaves zlib wanting input it never gets: Z_BUF_ERROR.
            return std::nullopt;
        }
    }
}
