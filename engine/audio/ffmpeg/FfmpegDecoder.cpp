// The compressed formats' decoder, built as a module the engine loads on first use, so a game
// that only plays its WAV clips never maps FFmpeg.
#include "engine/audio/ffmpeg/DecodeEntry.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::ffmpeg {
namespace {

constexpr int kIoBufferBytes = 4096;
constexpr std::int64_t kProbeBytes = 32768;
constexpr AVSampleFormat kOutputFormat = AV_SAMPLE_FMT_S16;

struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string FfmpegText(int code) {
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  av_strerror(code, text.data(), text.size());
  return text.data();
}

// What a source's extension promises, as FFmpeg's demuxer names. WAV never reaches this module.
struct ExpectedFormat {
  std::string_view extension;
  std::string_view demuxer;
};
constexpr std::array<ExpectedFormat, 4> kFormats = {{
    {"mp3", "mp3"},
    {"aac", "aac"},
    {"m4a", "mov,mp4,m4a,3gp,3g2,mj2"},
    {"mp4", "mov,mp4,m4a,3gp,3g2,mj2"},
}};

void CheckFormatMatches(std::string_view extension, std::string_view demuxer) {
  const bool known = std::any_of(kFormats.begin(), kFormats.end(),
                                 [&](const ExpectedFormat& f) { return f.demuxer == demuxer; });
  if (!known) throw DecodeError(fmt::format("not a WAV, MP3 or AAC file (found {})", demuxer));
  if (extension.empty()) return;
  const auto expected = std::find_if(kFormats.begin(), kFormats.end(),
                                     [&](const ExpectedFormat& f) { return f.extension == extension; });
  if (expected == kFormats.end()) throw DecodeError(fmt::format("unsupported file type '.{}'", extension));
  if (expected->demuxer != demuxer) {
    throw DecodeError(fmt::format("the data is {}, not the .{} its name says", demuxer, extension));
  }
}

struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;

  static int Read(void* opaque, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<MemoryReader*>(opaque);
    const std::size_t count = std::min(static_cast<std::size_t>(size), self.bytes.size() - self.position);
    if (count == 0) return AVERROR_EOF;
    std::memcpy(buffer, self.bytes.data() + self.position, count);
    self.position += count;
    return static_cast<int>(count);
  }

  static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
    auto& self = *static_cast<MemoryReader*>(opaque);
    const auto size = static_cast<std::int64_t>(self.bytes.size());
    if (whence & AVSEEK_SIZE) return size;
    std::int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET: base = 0; break;
      case SEEK_CUR: base = static_cast<std::int64_t>(self.position); break;
      case SEEK_END: base = size; break;
      default: return AVERROR(EINVAL);
    }
    if (offset < -base || offset > size - base) return AVERROR(EINVAL);
    self.position = static_cast<std::size_t>(base + offset);
    return base + offset;
  }
};

struct IoContextDeleter {
  void operator()(AVIOContext* io) const {
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};
struct FormatDeleter {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecDeleter {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct ResamplerDeleter {
  void operator()(SwrContext* swr) const { swr_free(&swr); }
};
struct PacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

using IoContext = std::unique_ptr<AVIOContext, IoContextDeleter>;
using Format = std::unique_ptr<AVFormatContext, FormatDeleter>;
using Codec = std::unique_ptr<AVCodecContext, CodecDeleter>;
using Resampler = std::unique_ptr<SwrContext, ResamplerDeleter>;

IoContext OpenIo(MemoryReader& reader) {
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferBytes));
  if (!buffer) throw DecodeError("out of memory");
  AVIOContext* io = avio_alloc_context(buffer, kIoBufferBytes, 0, &reader, &MemoryReader::Read, nullptr,
                                       &MemoryReader::Seek);
  if (!io) {
    av_free(buffer);
    throw DecodeError("out of memory");
  }
  return IoContext(io);
}

// MP4 and tagged MP3 headers say everything the decoder needs; probing the stream as well would
// decode seconds of it.
bool HeaderDescribesAudio(const AVFormatContext& format) {
  for (unsigned i = 0; i < format.nb_streams; ++i) {
    const AVCodecParameters& codec = *format.streams[i]->codecpar;
    if (codec.codec_type == AVMEDIA_TYPE_AUDIO && codec.codec_id != AV_CODEC_ID_NONE && codec.sample_rate > 0 &&
        codec.ch_layout.nb_channels > 0) {
      return true;
    }
  }
  return false;
}

// Playlist and concat demuxers open the files and URLs their text names, relative to the working
// folder; a sound may only ever read the bytes it was given.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

// Every demuxer the game decodes, so FFmpeg never picks another one however the bytes look.
std::string AllowedDemuxers() {
  std::string list;
  for (const ExpectedFormat& format : kFormats) {
    if (list.find(format.demuxer) != std::string::npos) continue;
    if (!list.empty()) list += ',';
    list += format.demuxer;
  }
  return list;
}

void RestrictToGameFormats(AVFormatContext& format) {
  format.format_whitelist = av_strdup(AllowedDemuxers().c_str());
  format.protocol_whitelist = av_strdup("none");
  format.io_open = &RefuseNestedOpen;
  if (!format.format_whitelist || !format.protocol_whitelist) throw DecodeError("out of memory");
}

Format OpenFormat(AVIOContext* io, std::string_view extension) {
  AVFormatContext* raw = avformat_alloc_context();
  if (!raw) throw DecodeError("out of memory");
  raw->pb = io;
  raw->flags |= AVFMT_FLAG_CUSTOM_IO;
  try {
    RestrictToGameFormats(*raw);
  } catch (...) {
    avformat_free_context(raw);
    throw;
  }
  // FFmpeg probes the start of the data against every allowed format, up to this many bytes; its
  // default (5 MB) would read a whole song.
  raw->probesize = kProbeBytes;
  // On failure FFmpeg frees the context itself.
  if (const int code = avformat_open_input(&raw, nullptr, nullptr, nullptr); code < 0) {
    throw DecodeError(fmt::format("unrecognised data ({})", FfmpegText(code)));
  }
  Format format(raw);
  CheckFormatMatches(extension, format->iformat->name);
  if (!HeaderDescribesAudio(*format)) {
    if (const int code = avformat_find_stream_info(format.get(), nullptr); code < 0) {
      throw DecodeError(fmt::format("cannot read the stream ({})", FfmpegText(code)));
    }
  }
  return format;
}

AVChannelLayout InputLayout(const AVCodecContext& codec) {
  AVChannelLayout layout{};
  if (codec.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&layout, codec.ch_layout.nb_channels);
  } else {
    av_channel_layout_copy(&layout, &codec.ch_layout);
  }
  return layout;
}

// Decodes one audio stream to interleaved 16-bit samples, mono stays mono and the rest is mixed
// to stereo, at the source's own rate (the mixer resamples).
class StreamDecoder {
 public:
  explicit StreamDecoder(AVFormatContext& format) : format_(format) {
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(&format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) throw DecodeError("no audio stream");
    OpenCodec(*decoder);
    OpenResampler();
  }

  void Decode(PcmSound& out) {
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    if (!packet || !frame) throw DecodeError("out of memory");
    int code = 0;
    while ((code = av_read_frame(&format_, packet.get())) >= 0) {
      if (packet->stream_index == stream_) Send(packet.get(), frame.get());
      av_packet_unref(packet.get());
    }
    if (code != AVERROR_EOF) throw DecodeError(fmt::format("read failed ({})", FfmpegText(code)));
    Send(nullptr, frame.get());
    Convert(nullptr, 0);
    CheckComplete();
    out.samples = std::move(samples_);
    out.channels = channels_;
    out.rate = shape_.rate;
  }

 private:
  void OpenCodec(const AVCodec& decoder) {
    codec_.reset(avcodec_alloc_context3(&decoder));
    if (!codec_) throw DecodeError("out of memory");
    if (avcodec_parameters_to_context(codec_.get(), format_.streams[stream_]->codecpar) < 0 ||
        avcodec_open2(codec_.get(), &decoder, nullptr) < 0) {
      throw DecodeError(fmt::format("cannot open the {} decoder", decoder.name));
    }
    if (codec_->sample_rate <= 0 || codec_->ch_layout.nb_channels <= 0) throw DecodeError("no sample rate or channels");
    channels_ = codec_->ch_layout.nb_channels == 1 ? 1 : 2;
  }

  void OpenResampler() {
    AVChannelLayout input = InputLayout(*codec_);
    AVChannelLayout output{};
    av_channel_layout_default(&output, channels_);
    SwrContext* raw = nullptr;
    const int code = swr_alloc_set_opts2(&raw, &output, kOutputFormat, codec_->sample_rate, &input,
                                         codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    resampler_.reset(raw);
    if (code < 0 || swr_init(resampler_.get()) < 0) throw DecodeError("cannot convert its sample format");
    shape_ = {codec_->sample_rate, codec_->sample_fmt, codec_->ch_layout.nb_channels};
  }

  void Send(const AVPacket* packet, AVFrame* frame) {
    if (const int code = avcodec_send_packet(codec_.get(), packet); code < 0) {
      throw DecodeError(fmt::format("corrupt audio data ({})", FfmpegText(code)));
    }
    int code = 0;
    while ((code = avcodec_receive_frame(codec_.get(), frame)) >= 0) {
      CheckSameShape(*frame);
      Convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
      av_frame_unref(frame);
    }
    if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) {
      throw DecodeError(fmt::format("corrupt audio data ({})", FfmpegText(code)));
    }
  }

  // The resampler was set up for the stream's first shape; a stream that changes it mid-way is
  // not something our clips can hold. Compared with the shape kept at set-up, not the decoder's,
  // which follows each new frame header and would always agree.
  void CheckSameShape(const AVFrame& frame) const {
    if (frame.sample_rate != shape_.rate || frame.format != shape_.format ||
        frame.ch_layout.nb_channels != shape_.channels) {
      throw DecodeError("the stream changes its sample format part-way");
    }
  }

  void Convert(const std::uint8_t** input, int inputFrames) {
    const int capacity = swr_get_out_samples(resampler_.get(), inputFrames);
    if (capacity < 0) throw DecodeError("cannot convert its sample format");
    const std::size_t start = samples_.size();
    const std::size_t maxFrames = static_cast<std::size_t>(kMaxSoundSeconds * shape_.rate);
    if (start / static_cast<std::size_t>(channels_) + static_cast<std::size_t>(capacity) > maxFrames) {
      throw DecodeError(fmt::format("longer than {} seconds", kMaxSoundSeconds));
    }
    samples_.resize(start + static_cast<std::size_t>(capacity) * static_cast<std::size_t>(channels_));
    auto* output = reinterpret_cast<std::uint8_t*>(samples_.data() + start);
    const int written = swr_convert(resampler_.get(), &output, capacity, input, inputFrames);
    if (written < 0) throw DecodeError("cannot convert its sample format");
    samples_.resize(start + static_cast<std::size_t>(written) * static_cast<std::size_t>(channels_));
  }

  // A container that states its length (WAV, MP4, MP3 with a length header) must deliver it;
  // falling well short means the data was cut off.
  void CheckComplete() const {
    const std::size_t frames = samples_.size() / static_cast<std::size_t>(channels_);
    if (frames == 0) throw DecodeError("no audio in it");
    const AVStream& stream = *format_.streams[stream_];
    if (stream.duration == AV_NOPTS_VALUE || format_.duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) return;
    const double declared = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    const double decoded = static_cast<double>(frames) / shape_.rate;
    if (decoded < declared - std::max(0.05, declared * 0.02)) {
      throw DecodeError(fmt::format("truncated: {:.3f} s of the {:.3f} s it declares", decoded, declared));
    }
  }

  AVFormatContext& format_;
  int stream_ = -1;
  int channels_ = 1;
  struct Shape {
    int rate = 0;
    int format = AV_SAMPLE_FMT_NONE;
    int channels = 0;
  } shape_;
  Codec codec_;
  Resampler resampler_;
  std::vector<std::int16_t> samples_;
};

void Decode(std::span<const std::uint8_t> bytes, std::string_view extension, PcmSound& out) {
  av_log_set_level(AV_LOG_QUIET);
  MemoryReader reader{bytes};
  IoContext io = OpenIo(reader);
  Format format = OpenFormat(io.get(), extension);
  StreamDecoder(*format).Decode(out);
}

}  // namespace
}  // namespace engine::ffmpeg

extern "C" __attribute__((visibility("default"))) void snackroll_ffmpeg_decode(
    std::span<const std::uint8_t> bytes, std::string_view extension, engine::PcmSound& out, std::string& error) {
  // Exceptions stay inside the module: the engine reads only the error text.
  try {
    engine::ffmpeg::Decode(bytes, extension, out);
  } catch (const std::exception& caught) {
    out = {};
    error = caught.what();
  }
}

// The engine finds this by name, so the compiler cannot see a mismatch with what it calls.
static_assert(std::is_same_v<decltype(&snackroll_ffmpeg_decode), engine::ffmpeg::DecodeEntry>);
