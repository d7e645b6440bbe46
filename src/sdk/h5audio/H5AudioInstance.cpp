/*
 * Plays one sound through an audio source on its own child object. Each transport call first asks
 * Ready(): without a clip it is put in acQueue_, otherwise it acts on the source at once. BindClip
 * sets the clip and replays the queue through the same public methods. isPause_ decides whether
 * the next Play resumes or starts over.
 */
#include "sdk/h5audio/H5AudioInstance.h"

#include <filesystem>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"

namespace game {

REGISTER_COMPONENT(H5AudioInstance);

namespace {

std::string FileNamePart(const std::string& url) {
  // Cuts query and fragment, so "music/song.mp3?v=2" gives "song.mp3". With neither present,
  // find_first_of returns npos and substr keeps the whole text.
  const std::string path = url.substr(0, url.find_first_of("?#"));
  return std::filesystem::path(path).filename().string();
}

}  // namespace

H5AudioInstance& H5AudioInstance::Create(engine::Transform& parent, const std::string& url) {
  engine::Object* object = engine::Object::Create(kObjectPrefix + FileNamePart(url));
  object->GetTransform().SetParent(&parent);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  auto* instance = object->AddComponent<H5AudioInstance>();
  instance->source_ = source;
  return *instance;
}

void H5AudioInstance::Play() {
  if (!Ready()) {
    acQueue_.push_back({H5AudioActionType::Play});
    return;
  }
  // Only a paused player resumes in place; otherwise Play starts from zero, even when the sound is
  // already running.
  if (isPause_) {
    source_->UnPause();
  } else {
    source_->SetTime(0.0f);
    source_->Play();
  }
  isPause_ = false;
}

void H5AudioInstance::Stop() {
  if (!Ready()) {
    acQueue_.push_back({H5AudioActionType::Stop});
    return;
  }
  source_->Stop();
  source_->SetTime(0.0f);
  // Cleared so that the next Play starts from the beginning instead of resuming.
  isPause_ = false;
}

void H5AudioInstance::Pause() {
  if (!Ready()) {
    acQueue_.push_back({H5AudioActionType::Pause});
    return;
  }
  source_->Pause();
  isPause_ = true;
}

// A paused or stopped player keeps its place.
void H5AudioInstance::Seek(float seconds) {
  if (!Ready()) {
    acQueue_.push_back({H5AudioActionType::Seek, seconds});
    return;
  }
  if (source_->IsPlaying()) source_->SetTime(seconds);
}

float H5AudioInstance::GetCurrentTime() const { return Ready() ? source_->Time() : -1.0f; }
float H5AudioInstance::GetClipLength() const { return Ready() ? source_->Clip()->Length() : -1.0f; }

// The clip must not be null: Ready() would stay false, each replayed action would queue itself
// again, and the loop would not end.
void H5AudioInstance::BindClip(std::shared_ptr<const engine::AudioClip> clip) {
  source_->SetClip(std::move(clip));
  while (!acQueue_.empty()) {
    const H5AudioActionData action = acQueue_.front();
    acQueue_.pop_front();
    Run(action);
  }
}

void H5AudioInstance::Run(const H5AudioActionData& action) {
  switch (action.ActionType) {
    case H5AudioActionType::Play: Play(); break;
    case H5AudioActionType::Stop: Stop(); break;
    case H5AudioActionType::Pause: Pause(); break;
    case H5AudioActionType::Seek: Seek(action.Param); break;
  }
}

// The clip is shared, so dropping the object lets it go once no voice holds it.
void H5AudioInstance::DestroyInstance() { engine::Destroy(&GetObject()); }

}  // namespace game
