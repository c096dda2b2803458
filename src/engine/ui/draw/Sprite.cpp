#include "engine/ui/draw/Sprite.h"

#include <stb_image.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/content/Content.h"

namespace engine {
namespace {

/// In texels. GL ES 3.0 promises textures of half this; every device that we know of has more.
constexpr int kLongestSide = 4094;

const stbi_uc* BytesOf(const std::string& file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

/// Touches nothing but its argument, so that it may run on any thread.
std::optional<Bitmap> Premultiplied(const std::string& file) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> straight(
      stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr, Bitmap::kChannels),
      stbi_image_free);
  if (!straight) return std::nullopt;
  Bitmap bitmap(width, height);
  for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    const stbi_uc* pixel = straight.get() + i;
    for (size_t c = 0; c < 3; ++c) bitmap.pixels[i + c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    bitmap.pixels[i + 3] = pixel[3];
  }
  return bitmap;
}

/// One thread decodes every picture that is wanted ahead: a panel full of them costs neither a thread nor a heap each.
class Decoder {
 public:
  using Job = std::packaged_task<std::optional<Bitmap>()>;

  static Decoder& Instance() {
    static Decoder decoder;
    return decoder;
  }

  /// The job keeps its own copy of the bytes, since the sprite may go before it runs.
  std::future<std::optional<Bitmap>> Decode(std::string file) {
    Job job([file = std::move(file)] { return Premultiplied(file); });
    std::future<std::optional<Bitmap>> result = job.get_future();
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
    }
    wanted.notify_one();
    return result;
  }

  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  ~Decoder() {
    {
      const std::scoped_lock lock(mutex);
      isStopping = true;
    }
    wanted.notify_one();
    worker.join();
  }

 private:
  Decoder() = default;

  void Run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex);
        wanted.wait(lock, [this] { return isStopping || !jobs.empty(); });
        if (isStopping) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      job();
    }
  }

  std::mutex mutex;
  std::condition_variable wanted;
  std::deque<Job> jobs;
  bool isStopping = false;
  std::thread worker{[this] { Run(); }};  ///< Last, so that it starts on a whole decoder.
};

}  // namespace

Sprite::Sprite(std::string_view path, std::string bytes)
    : path(path), file(std::move(bytes)), fingerprint(std::hash<std::string>()(file)) {
  int width = 0;
  int height = 0;
  if (stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr) == 0) {
    throw ContentError(fmt::format("{}{}: not a picture", path, kSuffix));
  }
  if (std::max(width, height) > kLongestSide) throw ContentError(fmt::format("{}{}: too large", path, kSuffix));
  size = Vec2(width, height) / kTexelsPerUnit;
}

void Sprite::DecodeAhead() const {
  if (!isDecoded && !ahead.valid()) ahead = Decoder::Instance().Decode(file);
}

void Sprite::DecodeAgainAhead() const {
  if (!ahead.valid()) ahead = Decoder::Instance().Decode(file);
}

bool Sprite::IsDecodingAhead() const {
  return ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Bitmap Sprite::Decode() const {
  isDecoded = true;
  std::optional<Bitmap> bitmap = ahead.valid() ? ahead.get() : Premultiplied(file);
  if (!bitmap) {
    Fault("{}{}: damaged picture", path, kSuffix);
    return {1, 1};
  }
  return *std::move(bitmap);
}

}  // namespace engine
