// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "base/RefPtr.h"
#include "render/TextureDecoder.h"

namespace rex {

// An RGBA8 image (straight alpha, top row first). A texture made from a file knows its size at
// once and decodes its pixels only when a renderer or a read needs them.
class Texture2D : public Ref {
 public:
  // A renderer's copy of the pixels on the GPU. The texture owns it; destroying it gives the
  // GPU memory back to the renderer that made it.
  class GpuHandle {
   public:
    virtual ~GpuHandle() = default;
  };

  // Reads the image header of a PNG (or any format stb_image knows). Null when the file cannot be
  // read or claims a size beyond the limits below: with one log line, or, when `error` is given,
  // with the reason stored there instead. Nothing of the claimed size is allocated here.
  static RefPtr<Texture2D> createFromFile(const std::string& fullPath,
                                          std::string* error = nullptr);
  // Wraps w*h*4 bytes of RGBA8, top row first. Null + one log line when the sizes disagree.
  static RefPtr<Texture2D> createWithPixels(int w, int h, std::vector<uint8_t> rgba,
                                            std::string name);

  // The largest image side accepted: the renderer's maximum texture size once one has said it
  // (GLES2Renderer does at start), a size every phone can draw before that.
  static int maxSide() { return maxSide_; }
  static void setMaxSide(int pixels);
  // Decoded RGBA bytes one image may take, whatever the renderer could hold.
  static constexpr size_t kMaxDecodedBytes = size_t(64) << 20;

  int pixelsWide() const { return width_; }
  int pixelsHigh() const { return height_; }
  // In points; one pixel is one point.
  Size contentSize() const { return {float(width_), float(height_)}; }
  // The resource name it was loaded by (the full path for a texture made from a file directly).
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // The pixels, decoded now if needed. An image that fails to decode gives transparent pixels
  // of the announced size and one log line.
  const std::vector<uint8_t>& pixels();
  bool isDecoded() const { return decoded_; }
  // Starts decoding a file-backed texture on the decoder's worker, so that pixels() later finds
  // it done (no-op when it is decoded, on the GPU or already being decoded).
  void decodeAhead();
  // Decoding ahead and not finished yet: pixels() would wait for it now.
  bool decodePending() const;
  // Every pixel is fully opaque (known once decoded; false before): drawn without blending.
  bool isOpaque() const { return opaque_; }
  // Frees the decoded pixels of a file-backed texture (a later read decodes again); a texture
  // made from pixels keeps them, having no other copy.
  void dropDecodedPixels();

  // The renderer's GPU copy, or null before the first upload.
  GpuHandle* gpuHandle() const { return gpu_.get(); }
  void setGpuHandle(std::unique_ptr<GpuHandle> handle);

  // RGBA bytes of one copy of the image.
  size_t imageBytes() const { return size_t(width_) * size_t(height_) * 4; }

 private:
  Texture2D(int w, int h, std::string name, std::string path);
  ~Texture2D() override;

  // Bytes held now: the decoded copy and the GPU copy.
  size_t heldBytes() const;
  // Tells TextureMemory what a change of what is held did.
  void accountChange(size_t bytesBefore);

  static int maxSide_;

  int width_;
  int height_;
  std::string name_;
  std::string path_;  // empty for a texture made from pixels
  std::vector<uint8_t> pixels_;
  bool decoded_ = false;
  bool opaque_ = false;
  std::shared_ptr<TextureDecoder::Job> job_;  // while decoding ahead
  std::unique_ptr<GpuHandle> gpu_;
};

}  // namespace rex
