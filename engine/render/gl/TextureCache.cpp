/*
 * Keeps a GPU copy for each texture, keyed by its address, with a weak pointer that tells when the
 * texture has ended. Binding finds or makes the copy and sends changed rows, or all of them after
 * a change of sampling. A texture that has been drawn into is read from its render target from
 * then on, and its own bytes are no longer sent.
 */
#include "engine/render/gl/TextureCache.h"

namespace {

bool IsAlpha(const Texture& texture) { return texture.GetFormat() == Texture::Format::Alpha; }

void Allocate(const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, IsAlpha(texture) ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 IsAlpha(texture) ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!IsAlpha(texture)) return;
    // Alpha textures store one channel. The swizzle makes them read as white with that channel as
    // opacity, so shaders need no special case.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void Upload(const Texture& texture, Texture::Rows rows) {
    // Rows 2 up to 5 of a texture 8 wide with 4 bytes a pixel start at byte 64 and cover three
    // rows.
    const size_t offset = static_cast<size_t>(rows.first) * texture.Width() * texture.BytesPerPixel();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first,
                    IsAlpha(texture) ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, &texture.Bytes()[offset]);
    // The smaller levels are derived from the first, and would show the old picture if not made
    // again.
    if (texture.filter == Texture::Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void SetSampling(const Texture& texture) {
    const GLint near = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    Gl::SetSampling(texture.filter == Texture::Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : near, near,
                    texture.edge == Texture::Edge::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

TextureCache::TextureCache() : white_(std::make_shared<Texture>(1, 1)) {
    white_->Fill(Colors::white);
    white_->filter = Texture::Filter::Nearest;
    // Rows are packed tightly, while GL by default expects each to start at a multiple of four
    // bytes, which a one-channel row 5 wide would not.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void TextureCache::Bind(Gl::Unit unit, const Shared<Texture>& texture) {
    if (!texture || texture.get() == drawingInto_) return Bind(unit, white_);
    Copy& copy = CopyOf(texture);
    Gl::Bind(unit, copy.target ? copy.target->ColorTexture() : copy.pixels);
    // The upload acts on the bound texture, so it has to follow the bind.
    if (!copy.target && !texture->Bytes().empty()) Update(copy, *texture);
}

Viewport TextureCache::BeginDrawing(const Shared<Texture>& texture) {
    drawingInto_ = texture.get();
    const glm::ivec2 size(texture->Width(), texture->Height());
    return RenderTarget::Sized(CopyOf(texture).target, RenderTarget::Kind::ColorAndDepth, size).Area();
}

void TextureCache::FreeUnused() {
    std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });
}

TextureCache::Copy& TextureCache::CopyOf(const Shared<Texture>& texture) {
    // A new texture may lie where an ended one lay.
    if (const auto found = copies_.find(texture.get()); found != copies_.end()) {
        if (!found->second.source.expired()) return found->second;
        copies_.erase(found);
    }
    Copy& copy = copies_[texture.get()];
    copy.source = texture;
    return copy;
}

void TextureCache::Update(Copy& copy, Texture& texture) {
    Texture::Rows rows = texture.TakeChangedRows();
    // An empty `sampling` equals no pair, so the first upload comes through here too. Allocating
    // leaves the contents undefined, hence all rows are sent.
    if (const std::pair sampling(texture.edge, texture.filter); copy.sampling != sampling) {
        copy.sampling = sampling;
        Allocate(texture);
        SetSampling(texture);
        rows = {0, texture.Height()};
    }
    if (rows.end > rows.first) Upload(texture, rows);
}
