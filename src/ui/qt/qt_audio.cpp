/*
 * Plays sound through Qt Multimedia: music files go to a QMediaPlayer held by MediaPlayer, and
 * WAVE images in memory are parsed by parseWave and fed to a QAudioSink from a private copy.
 * QtAudio queries the output device once, on first need, and picks MediaPlayer or SilentPlayer on
 * the first player() call. MediaPlayer records the source and wanted mode while its Qt player does
 * not exist yet, and applies them in make(), which a zero-delay timer runs once the event loop
 * turns. One sink and one buffer are held at a time, so a new wave stops the previous one.
 */
#include "ui/qt/qt_audio.h"

#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <memory>
#include <optional>

#include "ui/silent_player.h"

namespace quorvin::ui::qt {

namespace {

// Assembles `bytes` bytes stored least significant first, walking from the last byte down: the
// bytes 0x10 0x27 with a count of 2 give 0x2710, that is 10000. Counts above 4 would shift bits
// out of the 32-bit result.
std::uint32_t readLittleEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// Points into the caller's wave rather than owning the samples, so it holds only while that span
// lives; playWave copies the bytes before this can matter.
struct PcmImage {
    QAudioFormat format;
    const std::uint8_t* samples = nullptr;
    std::size_t size = 0;
};

// The format and sample data of a PCM WAVE file, or nothing for anything else.
std::optional<PcmImage> parseWave(std::span<const std::uint8_t> wave) {
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0 ||
        std::memcmp(wave.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    PcmImage image;
    bool haveFormat = false;
    std::size_t pos = 12;
    // Walks the RIFF chunks after the 12-byte header; each has a 4-byte id, a 4-byte little-endian
    // size, then its body.
    while (pos + 8 <= wave.size()) {
        const std::uint8_t* chunk = wave.data() + pos;
        const std::size_t size = readLittleEndian(chunk + 4, 4);
        const std::size_t body = pos + 8;
        // Written as a subtraction so that a huge declared size cannot overflow pos + size; any
        // chunk running past the end rejects the whole file.
        if (size > wave.size() - body) return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            const auto tag = readLittleEndian(chunk + 8, 2);
            const auto channels = static_cast<int>(readLittleEndian(chunk + 10, 2));
            const auto rate = static_cast<int>(readLittleEndian(chunk + 12, 4));
            const auto bits = readLittleEndian(chunk + 22, 2);
            // Only PCM (format tag 1) with 8- or 16-bit samples is taken; 8-bit WAVE samples are
            // unsigned, hence UInt8 below.
            if (tag != 1 || channels < 1 || rate <= 0 || (bits != 8 && bits != 16))
                return std::nullopt;
            image.format.setChannelCount(channels);
            image.format.setSampleRate(rate);
            image.format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            image.samples = wave.data() + body;
            image.size = size;
            return image;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one byte more: a 7-byte
        // chunk at 12 moves pos to 12 + 8 + 7 + 1 = 28.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

// The media framework takes tens of milliseconds to start, which what first asks for music (the
// idle music just after start-up, 开始, the music switch) should not wait for: the Qt player is
// made once the event loop runs again, and what was asked of it before is done then. Until then
// the player answers with the state asked for.
class MediaPlayer final : public ui::MusicPlayer {
  public:
    // The single shot is bound to context_, so if this player is destroyed before the event loop
    // runs, the queued make() is dropped with it.
    explicit MediaPlayer(const QAudioDevice& device) : device_(device) {
        QTimer::singleShot(0, &context_, [this] { make(); });
    }

    void open(const std::filesystem::path& file) override {
        const QString path = QString::fromStdString(file.string());
        // A path that is not an existing regular file leaves the player not ready, which play()
        // and mode() honour.
        ready_ = QFileInfo(path).isFile();
        source_ = ready_ ? QUrl::fromLocalFile(path) : QUrl();
        if (player_) player_->setSource(source_);
    }
    void play() override {
        if (!ready_) return;
        wanted_ = Mode::Playing;
        if (!player_) return;
        // play() always restarts from the beginning; resume() is what continues a paused track.
        player_->setPosition(0);
        player_->play();
    }
    void stop() override {
        wanted_ = Mode::Stopped;
        if (player_) player_->stop();
    }
    void pause() override {
        // Only a playing request turns into paused, so pausing a stopped player keeps it reported
        // as stopped.
        if (wanted_ == Mode::Playing) wanted_ = Mode::Paused;
        if (player_) player_->pause();
    }
    void resume() override {
        if (wanted_ == Mode::Paused) wanted_ = Mode::Playing;
        if (player_) player_->play();
    }
    Mode mode() const override {
        if (!ready_) return Mode::NotReady;
        // Until make() has run, the requested state stands in for the real one.
        if (!player_) return wanted_;
        // A file that exists but cannot be decoded reads as not ready.
        if (player_->mediaStatus() == QMediaPlayer::InvalidMedia) return Mode::NotReady;
        switch (player_->playbackState()) {
            case QMediaPlayer::PlayingState:
                return Mode::Playing;
            case QMediaPlayer::PausedState:
                return Mode::Paused;
            case QMediaPlayer::StoppedState:
                break;
        }
        return Mode::Stopped;
    }

  private:
    void make() {
        output_ = std::make_unique<QAudioOutput>(device_);
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        player_->setSource(source_);
        if (ready_ && wanted_ != Mode::Stopped) player_->play();
        // A wanted Paused is reached by playing and then pausing at once.
        if (ready_ && wanted_ == Mode::Paused) player_->pause();
    }

    QObject context_;
    QAudioDevice device_;
    QUrl source_;
    Mode wanted_ = Mode::Stopped;
    // Declared before player_, so the player that uses this output is destroyed first.
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    bool ready_ = false;
};

}  // namespace

QtAudio::QtAudio() = default;

const QAudioDevice& QtAudio::device() const {
    // Cached in a mutable optional so the const hasOutputDevice() can make the one query; a null
    // device is cached too, so without an output device every later call stays silent.
    if (!device_) device_ = QMediaDevices::defaultAudioOutput();
    return *device_;
}

QtAudio::~QtAudio() {
    // Stops and drops the sink before samples_ is destroyed, since the sink reads from it.
    stopWave();
}

ui::MusicPlayer& QtAudio::player() {
    if (!player_) {
        // Decided once: the device is not checked again on later calls.
        if (hasOutputDevice())
            player_ = std::make_unique<MediaPlayer>(device());
        else
            player_ = std::make_unique<ui::SilentPlayer>();
    }
    return *player_;
}

void QtAudio::stopWave() {
    if (sink_) sink_->stop();
    // The sink is released before the buffer it reads from.
    sink_.reset();
    buffer_.reset();
}

void QtAudio::playWave(std::span<const std::uint8_t> wave) {
    if (!hasOutputDevice()) return;
    const auto image = parseWave(wave);
    // An unparseable wave or a format the device refuses is dropped before stopWave, leaving any
    // sound already playing untouched.
    if (!image || !device().isFormatSupported(image->format)) return;
    stopWave();
    // A copy: the caller's bytes need not outlive the sound.
    samples_ = QByteArray(reinterpret_cast<const char*>(image->samples),
                          static_cast<qsizetype>(image->size));
    // The buffer reads samples_, which stays in place until the next playWave or stopWave.
    buffer_ = std::make_unique<QBuffer>(&samples_);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device(), image->format);
    sink_->start(buffer_.get());
}

}  // namespace quorvin::ui::qt
