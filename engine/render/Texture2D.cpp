// SPDX-License-Identifier: MIT
#include "render/Texture2D.h"

#include <stb/stb_image.h>

#include "base/Log.h"
#include "render/TextureMemory.h"

namespace rex {

namespace {
// Creates images, decodes them on demand and reports the memory they hold to TextureMemory.
// createFromFile() reads only the header; pixels() decodes later, either on the spot or by
// collecting the job that decodeAhead() started. createWithPixels() starts out decoded and has no
// path to decode from again. Code that changes the decoded copy or the GPU handle passes the bytes
// held beforehand to accountChange(), which works out the difference.
constexpr int kDefaultMaxSide = 4096;

void report(const std::string& why, const std::string& path, std::string* error) {
  if (error)
    *error = why;
  else
    log("TEXTURE: cannot load %s: %s", path.c_str(), why.c_str());
}
}  // namespace

int Texture2D::maxSide_ = kDefaultMaxSide;

// Zero and negative sizes leave the limit as it is. Textures that already exist are not checked
// against a new limit.
void Texture2D::setMaxSide(int pixels) {
  if (pixels > 0) maxSide_ = pixels;
}

Texture2D::Texture2D(int w, int h, std::string name, std::string path)
    : width_(w), height_(h), name_(std::move(name)), path_(std::move(path)) {}

// Out of line so that the GPU handle (the renderer's type) is destroyed from here.
Texture2D::~Texture2D() {
  // The job may be unfinished, and nobody is left to take its result.
  if (job_) TextureDecoder::instance().cancel(*job_);
  size_t before = heldBytes();
  pixels_ = {};
  decoded_ = false;
  gpu_.reset();
  accountChange(before);
}

size_t Texture2D::heldBytes() const {
  return (decoded_ ? imageBytes() : 0) + (gpu_ ? imageBytes() : 0);
}

// Counts a texture once, however many copies it holds. A 100x100 image has 40000 bytes per copy:
// decoded and on the GPU it holds 80000, and losing one copy takes off 40000 but keeps the texture
// counted.
void Texture2D::accountChange(size_t before) {
  size_t after = heldBytes();
  if (after > before) TextureMemory::addBytes(after - before);
  if (before > after) TextureMemory::removeBytes(before - after);
  if (before == 0 && after > 0) TextureMemory::addTexture();
  if (before > 0 && after == 0) TextureMemory::removeTexture();
}

void Texture2D::setGpuHandle(std::unique_ptr<GpuHandle> handle) {
  size_t before = heldBytes();
  gpu_ = std::move(handle);
  accountChange(before);
}

RefPtr<Texture2D> Texture2D::createFromFile(const std::string& fullPath, std::string* error) {
  int w = 0, h = 0, channels = 0;
  if (!stbi_info(fullPath.c_str(), &w, &h, &channels) || w <= 0 || h <= 0) {
    const char* reason = stbi_failure_reason();
    report(reason ? reason : "unreadable", fullPath, error);
    return nullptr;
  }
  // A header may claim any size; a damaged or hostile one must not make us allocate it.
  if (w > maxSide_ || h > maxSide_ || size_t(w) * size_t(h) * 4 > kMaxDecodedBytes) {
    // The byte limit matters once the side limit is raised: at 8192, an 8192x2048 image takes
    // exactly 64 MiB and passes, while 8192x2049 is refused here.
    report("claims " + std::to_string(w) + "x" + std::to_string(h) + " pixels, beyond the " +
               std::to_string(maxSide_) + " pixel side or " +
               std::to_string(kMaxDecodedBytes >> 20) + " MiB limit",
           fullPath, error);
    return nullptr;
  }
  return RefPtr<Texture2D>(new Texture2D(w, h, fullPath, fullPath));
}

RefPtr<Texture2D> Texture2D::createWithPixels(int w, int h, std::vector<uint8_t> rgba,
                                              std::string name) {
  // Each factor is widened first, since a large w * h would overflow an int.
  if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) {
    log("TEXTURE: %s: %zu bytes do not make a %dx%d RGBA image", name.c_str(), rgba.size(), w, h);
    return nullptr;
  }
  RefPtr<Texture2D> t(new Texture2D(w, h, std::move(name), {}));
  // Must come before the move below, which takes the bytes out of rgba.
  t->opaque_ = DecodedImage::allOpaque(rgba);
  t->pixels_ = std::move(rgba);
  t->decoded_ = true;
  t->accountChange(0);
  return t;
}

const std::vector<uint8_t>& Texture2D::pixels() {
  if (decoded_) return pixels_;
  size_t before = heldBytes();
  // Set even if decoding then fails, so a damaged file is not decoded and logged again at each
  // read.
  decoded_ = true;
  DecodedImage image = job_ ? TextureDecoder::instance().take(*job_)
                            : TextureDecoder::decodeFile(path_, width_, height_, false);
  job_.reset();
  if (image.ok) {
    pixels_ = std::move(image.pixels);
    opaque_ = image.opaque;
  } else {
    // The file changed or is damaged past its header: show nothing rather than garbage.
    log("TEXTURE: cannot decode %s: %s", name_.c_str(), image.why.c_str());
    pixels_.assign(imageBytes(), 0);
  }
  accountChange(before);
  return pixels_;
}

void Texture2D::decodeAhead() {
  if (path_.empty() || decoded_ || gpu_ || job_) return;
  job_ = TextureDecoder::instance().start(path_, width_, height_);
}

bool Texture2D::decodePending() const {
  return job_ && !TextureDecoder::instance().isDone(*job_);
}

void Texture2D::dropDecodedPixels() {
  // Without a path the pixels could not be decoded again. A reference obtained from pixels() sees
  // an empty vector after this, while opaque_ keeps its value.
  if (path_.empty() || !decoded_) return;
  size_t before = heldBytes();
  pixels_ = {};
  decoded_ = false;
  accountChange(before);
}

}  // namespace rex
