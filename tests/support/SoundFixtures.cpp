/*
 * Builds sine-wave audio for tests, stores it and reads it back for measuring. Tone makes plain
 * samples, WriteWav puts them on disk, and ReadWavSamples with Rms recovers them and their level.
 * EncodeTone goes its own way: it computes the wave frame by frame in the codec's sample format
 * and collects the encoded container in memory, without a file. Failures of the FFmpeg calls
 * passed through Check become std::runtime_error.
 */
#include "support/SoundFixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/audio/WavWriter.h"

namespace testing_support {
namespace {

// FFmpeg reports errors as negative codes; zero and positive results pass.
void Check(int code, const char* what) {
  if (code < 0) throw std::runtime_error(std::string("encoding the test tone failed at ") + what);
}

// n counts from the start of the tone, so the wave runs on smoothly from one frame to the next.
// Samples from totalSamples on are silence: with 1000 samples and a 1152-sample frame, the last
// 152 are zero.
void FillFrame(AVFrame& frame, double hz, int frequency, long long firstSample, long long totalSamples) {
  for (int i = 0; i < frame.nb_samples; ++i) {
    const long long n = firstSample + i;
    const double value = n < totalSamples ? 0.5 * std::sin(2.0 * std::numbers::pi * hz * n / frequency) : 0.0;
    if (frame.format == AV_SAMPLE_FMT_FLTP) {
      reinterpret_cast<float*>(frame.data[0])[i] = static_cast<float>(value);
    } else if (frame.format == AV_SAMPLE_FMT_S16P || frame.format == AV_SAMPLE_FMT_S16) {
      reinterpret_cast<std::int16_t*>(frame.data[0])[i] = static_cast<std::int16_t>(value * 32767.0);
    } else {
      throw std::runtime_error("unexpected encoder sample format");
    }
  }
}

// One channel, so planar and packed layouts are the same; FFmpeg's encoders all take one of these.
AVSampleFormat PlanarFormat(const AVCodec& codec) {
  for (const AVSampleFormat* format = codec.sample_fmts; format && *format != AV_SAMPLE_FMT_NONE; ++format) {
    if (*format == AV_SAMPLE_FMT_FLTP || *format == AV_SAMPLE_FMT_S16P || *format == AV_SAMPLE_FMT_S16) return *format;
  }
  throw std::runtime_error(std::string("no usable sample format for ") + codec.name);
}

// Feeds one frame, or null to flush, and writes whatever packets come out. One frame may yield
// none, because encoders buffer; the loop ends when receive returns a negative code.
void Drain(AVCodecContext& codec, AVFormatContext& output, AVStream& stream, const AVFrame* frame) {
  Check(avcodec_send_frame(&codec, frame), "send");
  auto freePacket = [](AVPacket* packet) { av_packet_free(&packet); };
  std::unique_ptr<AVPacket, decltype(freePacket)> packet(av_packet_alloc(), freePacket);
  while (avcodec_receive_packet(&codec, packet.get()) >= 0) {
    // The stream's time base is read here because avformat_write_header may have replaced the one
    // asked for.
    av_packet_rescale_ts(packet.get(), codec.time_base, stream.time_base);
    packet->stream_index = stream.index;
    Check(av_interleaved_write_frame(&output, packet.get()), "write");
  }
}

}  // namespace

std::vector<std::int16_t> Tone(double hz, double seconds, int frequency, int channels, double amplitude) {
  // Half a second at 44100 Hz gives 22050 frames, and two channels make that 44100 values.
  const auto frames = static_cast<std::size_t>(std::lround(seconds * frequency));
  std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i) {
    const double value = amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / frequency);
    for (int c = 0; c < channels; ++c) {
      samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
          static_cast<std::int16_t>(std::lround(value * 32767.0));
    }
  }
  return samples;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                                   int channels, int frequency) {
  engine::WavWriter writer(path, channels, frequency);
  writer.Write(samples);
  if (!writer.Close()) throw std::runtime_error("cannot write the test WAV");
  return ReadBytes(path);
}

std::vector<std::uint8_t> EncodeTone(std::string_view muxer, std::string_view encoder, double hz, double seconds,
                                     int frequency) {
  const AVCodec* codec = avcodec_find_encoder_by_name(std::string(encoder).c_str());
  if (!codec) throw std::runtime_error("no encoder " + std::string(encoder));
  AVFormatContext* rawOutput = nullptr;
  Check(avformat_alloc_output_context2(&rawOutput, nullptr, std::string(muxer).c_str(), nullptr), "muxer");
  auto closeOutput = [](AVFormatContext* output) {
    if (output->pb) {
      std::uint8_t* data = nullptr;
      avio_close_dyn_buf(output->pb, &data);
      av_free(data);
    }
    avformat_free_context(output);
  };
  std::unique_ptr<AVFormatContext, decltype(closeOutput)> output(rawOutput, closeOutput);
  Check(avio_open_dyn_buf(&output->pb), "buffer");
  AVStream* stream = avformat_new_stream(output.get(), nullptr);
  auto freeContext = [](AVCodecContext* context) { avcodec_free_context(&context); };
  std::unique_ptr<AVCodecContext, decltype(freeContext)> context(avcodec_alloc_context3(codec), freeContext);
  context->sample_fmt = PlanarFormat(*codec);
  context->sample_rate = frequency;
  av_channel_layout_default(&context->ch_layout, 1);
  context->bit_rate = 128000;
  context->time_base = {1, frequency};
  // Must be set before avcodec_open2: such containers keep the codec's setup data in their own
  // header instead of in the packets.
  if (output->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(context.get(), codec, nullptr), "open");
  Check(avcodec_parameters_from_context(stream->codecpar, context.get()), "parameters");
  stream->time_base = {1, frequency};
  Check(avformat_write_header(output.get(), nullptr), "header");

  auto freeFrame = [](AVFrame* frame) { av_frame_free(&frame); };
  std::unique_ptr<AVFrame, decltype(freeFrame)> frame(av_frame_alloc(), freeFrame);
  // Known only after avcodec_open2, which sets how many samples the codec takes per frame.
  frame->nb_samples = context->frame_size;
  frame->format = context->sample_fmt;
  frame->sample_rate = frequency;
  av_channel_layout_copy(&frame->ch_layout, &context->ch_layout);
  Check(av_frame_get_buffer(frame.get(), 0), "frame");
  const auto total = static_cast<long long>(std::lround(seconds * frequency));
  for (long long at = 0; at < total; at += frame->nb_samples) {
    // The encoder may still hold the previous buffer, so this gives the frame a private one before
    // it is overwritten.
    Check(av_frame_make_writable(frame.get()), "writable");
    FillFrame(*frame, hz, frequency, at, total);
    frame->pts = at;
    Drain(*context, *output, *stream, frame.get());
  }
  // Flushes the packets still buffered in the encoder; they must be written before the trailer.
  Drain(*context, *output, *stream, nullptr);
  Check(av_write_trailer(output.get()), "trailer");

  std::uint8_t* data = nullptr;
  const int size = avio_close_dyn_buf(output->pb, &data);
  // Already closed above; null keeps closeOutput from closing it again.
  output->pb = nullptr;
  std::vector<std::uint8_t> bytes(data, data + size);
  av_free(data);
  return bytes;
}

std::vector<std::int16_t> ReadWavSamples(const std::filesystem::path& path) {
  constexpr std::size_t kHeaderBytes = 44;
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  std::vector<std::int16_t> samples;
  // A file of 44 bytes or fewer gives no samples, and an odd last byte is dropped.
  for (std::size_t at = kHeaderBytes; at + 1 < bytes.size(); at += 2) {
    // Low byte first: 0x34 then 0x12 becomes 0x1234.
    samples.push_back(static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8)));
  }
  return samples;
}

// The result is in sample units: a long stretch of Tone at its default amplitude of 0.5 gives
// about 11585.
double Rms(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t count) {
  const std::size_t end = std::min(samples.size(), first + count);
  // An empty range counts as silence and avoids dividing by zero.
  if (first >= end) return 0.0;
  double sum = 0.0;
  for (std::size_t i = first; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(end - first));
}

}  // namespace testing_support
