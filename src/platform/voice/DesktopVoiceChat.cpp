/// Voice chat on the desktop: the microphone's frames go to the provider's service as they are captured, and what the
/// service relays is decoded as it arrives and played straight into the mixer.
#include <atomic>
#include <chrono>
#include <map>

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/Routine.h"
#include "platform/messaging/ServiceLink.h"
#include "platform/voice/AudioCapture.h"
#include "platform/voice/VoiceChat.h"
#include "platform/voice/VoiceCodec.h"

namespace Platform {
namespace {

using Engine::Json;

// Compared with the level after the gain, on a scale from 0 to 100; a frame at exactly 20 counts
// as speech.
constexpr int32_t kSpeakingLevel = 20;
/// Speech pauses between words; speaking ends only after this many quiet frames (300 ms).
constexpr int kSpeakingHangFrames = 15;
/// Others heard at once until the game tells the channel's seats.
constexpr int32_t kDefaultSeats = 8;
/// How often the microphone's level is reported, at most.
constexpr double kLevelReportSeconds = 0.1;

// Steady, so that a change of the system's time does not disturb the spacing of the packets'
// times. Its zero is unspecified: only differences between values of one machine mean something.
int64_t SteadyMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// What the capture's thread reaches: the frames of the microphone on their way to the service.
class Uplink {
public:
    explicit Uplink(ServiceLink& link) : m_link(link) {}

    /// On the capture's thread.
    void Take(std::span<const int16_t> samples) {
        m_framer.Feed(samples, [this](std::span<const int16_t> frame) { SendFrame(frame); });
    }

    // Only for a time when no capture thread runs, since the framer and the counter have no lock.
    // The full count of quiet frames means that speaking waits for a loud frame. If `m_isSpeaking`
    // was left true, a quiet first frame tells the service that speaking has ended.
    void Reset() {
        m_framer.Reset();
        m_quietFrames = kSpeakingHangFrames;
    }

    std::atomic<bool> isSending = false;
    std::atomic<int32_t> gainPercent = 100;
    /// From 0 to 100, of the last frame.
    std::atomic<int32_t> level = 0;

private:
    void SendFrame(std::span<const int16_t> frame) {
        // Read once, so that one gain holds for the whole frame even if the frame thread changes
        // it meanwhile.
        const int32_t gain = gainPercent;
        if (gain != 100) {
            for (size_t i = 0; i < frame.size(); ++i) {
                // The product is an `int` and is then cut to 16 bits: 20000 at 200 percent gives
                // 40000 and becomes 32767 instead of wrapping to a negative sample.
                m_scaled[i] = static_cast<int16_t>(std::clamp(frame[i] * gain / 100, -32768, 32767));
            }
            frame = std::span<const int16_t>(m_scaled, frame.size());
        }
        const int32_t frameLevel = VoiceLevel(frame, 100);
        level = frameLevel;
        if (!isSending) return;
        const bool loud = frameLevel >= kSpeakingLevel;
        // After a loud frame, 14 quiet ones in a row still count as speaking and the 15th ends it.
        m_quietFrames = loud ? 0 : m_quietFrames + 1;
        const bool speaking = m_quietFrames < kSpeakingHangFrames;
        if (speaking != m_isSpeaking) {
            m_isSpeaking = speaking;
            m_link.Send({{{"op", "vc.speaking"}, {"on", speaking}}, {}});
        }
        // Quiet frames are sent too; the level decides only about `vc.speaking`, which goes ahead
        // of the frame that changed it.
        m_link.Send(
            {{{"op", "vc.audio"}, {"seq", m_sequence++}, {"t", SteadyMicroseconds()}}, m_encoder.Encode(frame)});
    }

    ServiceLink& m_link;
    VoiceFramer m_framer;
    VoiceEncoder m_encoder{24'000};
    // Room for one frame. `SendFrame` writes as many samples as the frame has, so the framer must
    // not give a longer one.
    int16_t m_scaled[kVoiceFrameSamples]{};
    int m_quietFrames = kSpeakingHangFrames;
    bool m_isSpeaking = false;
    // Goes on counting across `Reset`; it starts from 0 again only with a new `Uplink`, which
    // `Init` makes for each link.
    uint64_t m_sequence = 0;
};

/// What the socket's thread reaches: one decoder and one stream for each other user whom the channel named as having
/// the microphone on, as many as it has seats. Audio of anyone else is dropped unread, whatever its id.
class Downlink {
public:
    explicit Downlink(std::shared_ptr<Engine::Mixer> mixer) : m_mixer(std::move(mixer)) {}

    /// On the socket's thread. Notes pass on to the frame thread; audio stops here.
    bool Take(const ServiceFrame& frame) {
        const std::string op = Engine::FieldOr(frame.head, "op", "");
        if (op == "vc.note") {
            // Notes and audio come in order on this one thread, so the note that adds a voice has
            // made its decoder before that user's first packet is looked up.
            Note(Engine::FieldOr(frame.head, "text", ""));
            return false;
        }
        if (op != "vc.audio") return false;
        const std::string user = Engine::FieldOr(frame.head, "user", "");
        // Held through decoding and pushing, because the frame thread may clear the voices at the
        // same time.
        const std::scoped_lock lock(m_mutex);
        // Dropped before the work of decoding, but still reported as taken, so that it does not
        // pile up for the frame thread.
        if (m_isSilent) return true;
        const auto voice = m_voices.find(user);
        if (voice == m_voices.end()) return true;
        // A packet that cannot be decoded costs only itself; uncaught, the exception would leave
        // the tap on the socket's thread.
        try {
            const std::vector<int16_t> samples = voice->second->decoder.Decode(frame.body);
            voice->second->stream.Push(samples);
            m_heardSamples += static_cast<int64_t>(samples.size());
        } catch (const std::exception& error) {
            Engine::Log::Warning("DesktopVoiceChat, a voice packet from {} is damaged: {}", user, error.what());
        }
        return true;
    }

    // Volume 0 mutes what the streams already hold, while `Take` drops what arrives from now on.
    void SetSilent(bool silent) {
        const std::scoped_lock lock(m_mutex);
        m_isSilent = silent;
        ApplyVolume();
    }

    void SetVolume(float volume) {
        const std::scoped_lock lock(m_mutex);
        m_volume = volume;
        ApplyVolume();
    }

    void Clear() {
        const std::scoped_lock lock(m_mutex);
        m_voices.clear();
    }

    // Voices beyond a lowered limit stay; the limit is tested only when another one is to be
    // added. A negative number counts as 0, which lets nobody new in.
    void SetSeats(int32_t seats) {
        const std::scoped_lock lock(m_mutex);
        m_seats = std::max(seats, 0);
    }

    int64_t HeardSamples() const {
        const std::scoped_lock lock(m_mutex);
        return m_heardSamples;
    }

    int32_t Voices() const {
        const std::scoped_lock lock(m_mutex);
        return static_cast<int32_t>(m_voices.size());
    }

private:
    struct Voice {
        Voice(std::shared_ptr<Engine::Mixer> mixer, float volume) : stream(std::move(mixer), kVoiceSampleRate) {
            stream.SetVolume(volume);
        }
        VoiceDecoder decoder;
        Engine::AudioStream stream;
    };

    /// A note is "code,error,channel,user"; the user is all after the third comma.
    void Note(std::string_view text) {
        // From "code,0,room,a,b" three rounds leave "a,b": a user id may hold commas, a channel id
        // may not. A text with fewer than three commas changes nothing here.
        std::string_view rest = text;
        for (int i = 0; i < 3; ++i) {
            const size_t comma = rest.find(',');
            if (comma == std::string_view::npos) return;
            rest.remove_prefix(comma + 1);
        }
        const auto code = static_cast<VoiceChatEvent>(std::atoi(std::string(text.substr(0, text.find(','))).c_str()));
        const std::string user(rest);
        const std::scoped_lock lock(m_mutex);
        switch (code) {
            case VoiceChatEvent::OtherMicOn:
                // A repeated note keeps the voice there is, with its decoder's state. With 8 seats
                // and 8 voices a ninth is not added, and `Take` drops its audio.
                if (user.empty() || m_voices.contains(user) || std::ssize(m_voices) >= m_seats) return;
                m_voices.emplace(user, std::make_unique<Voice>(m_mixer, m_isSilent ? 0 : m_volume));
                return;
            case VoiceChatEvent::OtherMicOff: m_voices.erase(user); return;
            // Joining empties the list, so the notes of who has the microphone on count only when
            // they come after `JoinOk`.
            case VoiceChatEvent::JoinOk:
            case VoiceChatEvent::LeaveAll: m_voices.clear(); return;
            default: return;
        }
    }

    // With the lock held.
    void ApplyVolume() {
        for (auto& [user, voice] : m_voices) voice->stream.SetVolume(m_isSilent ? 0 : m_volume);
    }

    std::shared_ptr<Engine::Mixer> m_mixer;
    mutable std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<Voice>> m_voices;
    float m_volume = 1;
    bool m_isSilent = false;
    int32_t m_seats = kDefaultSeats;
    // Neither `Clear` nor a new link sets it back.
    int64_t m_heardSamples = 0;
};

// Its own fields have no lock and belong to the frame thread, where the link's notices arrive too.
// The capture's thread reaches only the `Uplink` and the socket's thread only the `Downlink`.
// Being in a channel follows the service's notes: `JoinOk` sets it, and `UpdateMicrophone` then
// applies the role, mute and pause chosen before.
class DesktopVoiceChat final : public IVoiceChat, public Engine::Object {
public:
    DesktopVoiceChat(std::string address, std::shared_ptr<Engine::Mixer> mixer)
        : m_address(std::move(address)), m_downlink(std::move(mixer)) {
        Engine::StartRoutine(*this, ReportLevels());
    }

    ~DesktopVoiceChat() override {
        // First the microphone, whose thread sends through the link, then the link, whose thread
        // reaches `m_downlink`.
        CloseMicrophone();
        m_link.reset();
    }

    void Init(const std::string& appKey, const std::string& appSecret, const std::string& region,
              const std::string& extraRegion) override {
        // The capture's thread uses the old `Uplink`, which is replaced below, so it has to end
        // first.
        CloseMicrophone();
        // `Init` may be called from within a notice of the old link, which must not be destroyed
        // under its own call. `ReportLevels` lets go of it later.
        if (m_link) m_retired.push_back(std::move(m_link));
        m_link = std::make_unique<ServiceLink>(m_address);
        m_link->socketTap = [downlink = &m_downlink](const ServiceFrame& frame) { return downlink->Take(frame); };
        m_link->onFrame.Add(Engine::Bind(this, &DesktopVoiceChat::OnFrame));
        m_link->onLost.Add(Engine::Bind(this, &DesktopVoiceChat::OnLost));
        m_uplink = std::make_unique<Uplink>(*m_link);
        m_isInChannel = false;
        Ask({{"op", "vc.start"},
             {"appKey", appKey},
             {"appSecret", appSecret},
             {"region", region},
             {"extraRegion", extraRegion}});
    }

    void JoinChannelSingleMode(const std::string& userId, const std::string& channelId, VoiceChatRole role,
                               bool checkChannelExists, const std::string& token) override {
        m_role = role;
        Ask({{"op", "vc.join"},
             {"user", userId},
             {"channel", channelId},
             {"role", int32_t(role)},
             {"checkExists", checkChannelExists},
             {"token", token}});
    }

    void LeaveChannelAll() override {
        Ask({{"op", "vc.leaveAll"}});
        // Does not wait for the service's answer: recording and playing end at once.
        LeaveLocally();
    }

    void SetUserRole(VoiceChatRole role) override {
        m_role = role;
        Ask({{"op", "vc.role"}, {"role", int32_t(role)}});
        UpdateMicrophone();
    }

    void SetMicrophoneMute(bool mute) override {
        m_isMicMuted = mute;
        UpdateMicrophone();
        // Outside a channel the choice is only remembered. `tell` carries the setting of
        // `SetAutoSendStatus` as it is at this moment.
        if (m_isInChannel) Ask({{"op", "vc.mic"}, {"mute", mute}, {"tell", m_autoSendStatus}});
    }

    bool GetMicrophoneMute() const override { return m_isMicMuted; }

    void SetSpeakerMute(bool mute) override {
        m_isSpeakerMuted = mute;
        // Unmuting during a pause stays silent; `ResumeChannel` then applies the choice kept in
        // `m_isSpeakerMuted`.
        m_downlink.SetSilent(mute || m_isPaused);
    }

    bool GetSpeakerMute() const override { return m_isSpeakerMuted; }

    void SetReleaseMicWhenMute(bool release) override {
        m_releaseMicWhenMuted = release;
        UpdateMicrophone();
    }

    void PauseChannel() override {
        m_isPaused = true;
        UpdateMicrophone();
        m_downlink.SetSilent(true);
    }

    void ResumeChannel() override {
        m_isPaused = false;
        UpdateMicrophone();
        m_downlink.SetSilent(m_isSpeakerMuted);
    }

    void SetListenOtherVoice(const std::string& userId, bool on) override {
        Ask({{"op", "vc.listen"}, {"user", userId}, {"on", on}});
    }

    void SetAutoSendStatus(bool on) override { m_autoSendStatus = on; }
    void SetVadCallbackOn(bool on) override { Ask({{"op", "vc.vad"}, {"on", on}}); }
    void SetMicLevelCallback(int32_t maxLevel) override { m_levelScale = std::max(maxLevel, 0); }
    void SetVolume(int32_t volume) override { m_downlink.SetVolume(std::clamp(volume, 0, 100) / 100.0f); }

    void SetMicrophoneVolume(int32_t volume) override {
        if (m_uplink) m_uplink->gainPercent = std::clamp(volume, 0, 200);
    }

    void SetSeatCount(int32_t seats) override { m_downlink.SetSeats(seats); }
    int64_t HeardSamples() const override { return m_downlink.HeardSamples(); }
    int32_t HeardVoices() const override { return m_downlink.Voices(); }

private:
    void Ask(Json head) {
        // Before `Init` there is no link, and the failure is told within the call itself.
        if (!m_link) return Notify(VoiceChatEvent::InitFail, 1, "", "");
        m_link->Send({std::move(head), {}});
    }

    void Notify(VoiceChatEvent event, int32_t error, const std::string& channel, const std::string& user) {
        onNotify(fmt::format("{},{},{},{}", int32_t(event), error, channel, user));
    }

    void OnFrame(const ServiceFrame& frame) {
        if (Engine::FieldOr(frame.head, "op", "") != "vc.note") return;
        const std::string text = Engine::FieldOr(frame.head, "text", "");
        // `atoi` stops at the first comma, which leaves the note's code.
        const int32_t code = std::atoi(text.c_str());
        if (code == int32_t(VoiceChatEvent::JoinOk)) {
            // State and microphone change before `onNotify`, so a listener that calls back in
            // finds them up to date.
            m_isInChannel = true;
            UpdateMicrophone();
        } else if (code == int32_t(VoiceChatEvent::LeaveAll)) {
            LeaveLocally();
        }
        onNotify(text);
    }

    void OnLost(const std::string& why) {
        Engine::Log::Warning("DesktopVoiceChat, the service is out of reach: {}", why);
        if (!m_isInChannel) return;
        LeaveLocally();
        // The lost service can no longer send this note, so it is made here for a listener that
        // waits for the end of the channel.
        Notify(VoiceChatEvent::LeaveAll, 0, "", "");
    }

    void LeaveLocally() {
        m_isInChannel = false;
        UpdateMicrophone();
        m_downlink.Clear();
    }

    /// The microphone is open while it may be heard, and while muted unless it is to be released then.
    void UpdateMicrophone() {
        const bool mayTalk = m_isInChannel && !m_isPaused && m_role != VoiceChatRole::Listener;
        const bool wanted = mayTalk && (!m_isMicMuted || !m_releaseMicWhenMuted);
        // Set before the early returns, because muting without release leaves the microphone open
        // and must still stop the sending. The level goes on being measured then.
        if (m_uplink) m_uplink->isSending = mayTalk && !m_isMicMuted;
        if (wanted == (m_microphone != nullptr)) return;
        if (!wanted) return CloseMicrophone();
        // Before `Start`, while no capture thread uses the uplink. There is one by now: only a
        // note from a link sets `m_isInChannel`, and `Init` makes both together.
        m_uplink->Reset();
        m_microphone = OpenAudioCapture();
        Uplink* uplink = m_uplink.get();
        if (!m_microphone->Start([uplink](std::span<const int16_t> samples) { uplink->Take(samples); })) {
            Engine::Log::Warning("DesktopVoiceChat, no microphone to talk with");
            // With no microphone kept, the next call of `UpdateMicrophone` that wants one tries
            // again.
            m_microphone.reset();
        }
    }

    void CloseMicrophone() {
        // Once `Stop` returns no frame comes any more, so the level set to 0 below is not
        // overwritten by a late one.
        if (m_microphone) m_microphone->Stop();
        m_microphone.reset();
        if (m_uplink) m_uplink->level = 0;
    }

    Engine::Routine ReportLevels() {
        // No real level, so that the first one is reported even when it is 0.
        int32_t reported = -1;
        while (true) {
            co_await Engine::Seconds(kLevelReportSeconds);
            // Here no notice of a retired link is under way. This stands before the check below,
            // so that links are let go outside a channel too.
            m_retired.clear();
            if (m_levelScale == 0 || !m_isInChannel || !m_uplink) continue;
            // Scaled to the game's maximum, rounding down: a level of 50 with a maximum of 255
            // gives 127. It is 0 while nothing is sent, even with the microphone open.
            const int32_t level = m_microphone && m_uplink->isSending ? m_uplink->level * m_levelScale / 100 : 0;
            if (level == reported) continue;
            reported = level;
            Notify(VoiceChatEvent::MicLevel, level, "", "");
        }
    }

    std::string m_address;
    // Declared before the links, and so destroyed after them: the taps of both the current and the
    // retired ones point to it.
    Downlink m_downlink;
    std::unique_ptr<ServiceLink> m_link;
    std::vector<std::unique_ptr<ServiceLink>> m_retired;
    std::unique_ptr<Uplink> m_uplink;
    std::unique_ptr<IAudioCapture> m_microphone;
    VoiceChatRole m_role = VoiceChatRole::Listener;
    bool m_isInChannel = false;
    bool m_isMicMuted = true;
    bool m_isSpeakerMuted = false;
    bool m_isPaused = false;
    bool m_releaseMicWhenMuted = false;
    bool m_autoSendStatus = false;
    int32_t m_levelScale = 0;
};

}  // namespace

std::shared_ptr<IVoiceChat> MakeDesktopVoiceChat(std::string address, std::shared_ptr<Engine::Mixer> mixer) {
    // Without a mixer of the caller's, voices play through the one of the audio system, which must
    // exist by then.
    if (!mixer) mixer = Engine::Service<Engine::AudioSystem>().GetMixer();
    return std::make_shared<DesktopVoiceChat>(std::move(address), std::move(mixer));
}

}  // namespace Platform
