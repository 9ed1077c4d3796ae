#include "toolkit/gif.h"

namespace toolkit {

namespace {

// Reads the GIF's blocks one after another; every read past the end marks the data as cut short.
class Blocks
{
public:
    explicit Blocks(const QByteArray &data)
        : m_data(data)
    {
    }

    bool has(qsizetype count) const { return m_at + count <= m_data.size(); }
    int byte() { return has(1) ? quint8(m_data.at(m_at++)) : -1; }
    bool skip(qsizetype count)
    {
        if (!has(count))
            return false;
        m_at += count;
        return true;
    }
    // A colour table follows when the flags' top bit is set; its size is in their lowest three.
    bool skipColourTable(int flags) { return !(flags & 0x80) || skip(3 * (qsizetype(1) << ((flags & 7) + 1))); }
    // Data sub-blocks, each led by its length, ended by an empty one.
    bool skipSubBlocks()
    {
        for (;;) {
            const int length = byte();
            if (length <= 0)
                return length == 0;
            if (!skip(length))
                return false;
        }
    }
    int flagsAt(qsizetype offset) const { return has(offset + 1) ? quint8(m_data.at(m_at + offset)) : 0; }

private:
    const QByteArray &m_data;
    qsizetype m_at = 0;
};

} // namespace

bool isCompleteGif(const QByteArray &data)
{
    if (!data.startsWith("GIF87a") && !data.startsWith("GIF89a"))
        return false;
    Blocks blocks(data);
    blocks.skip(6);
    const int screenFlags = blocks.flagsAt(4);
    if (!blocks.skip(7) || !blocks.skipColourTable(screenFlags))
        return false;
    bool hasImage = false;
    for (;;) {
        switch (blocks.byte()) {
        case 0x3B:
            return hasImage;
        case 0x21:
            if (blocks.byte() < 0 || !blocks.skipSubBlocks())
                return false;
            break;
        case 0x2C: {
            const int imageFlags = blocks.flagsAt(8);
            if (!blocks.skip(9) || !blocks.skipColourTable(imageFlags) || blocks.byte() < 0 || !blocks.skipSubBlocks())
                return false;
            hasImage = true;
            break;
        }
        default:
            return false;
        }
    }
}

} // namespace toolkit
