/*
 * Binds the session to the scene's streamed scenery, themes it for the record's stage and finds
 * where a ray meets the bent road. `LoadAuthoredStageEnvironment` comes first: it stores the
 * streamer, by which `ApplyTheme` picks authored or fallback looks, and the ground height from
 * which the ray search starts.
 */
#include "session/core/stage_binding.h"

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/errors.h"
#include "engine/render/bend.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "session/core/session_state.h"
#include "world/scenery/stage1_environment_streamer.h"

namespace cindervale::session {
namespace {

constexpr Color AuthoredSkyColor = Color::Hex(0x6DAFFF);

constexpr double FallbackFogStart = 18;
constexpr double FallbackFogEnd = 43;
constexpr double FallbackFogGroundShare = 0.4;

constexpr double GroundRayTolerance = 0.01;
constexpr int MaxGroundIntersections = 4;

}  // namespace

bool StageBinding::HasAuthoredStageEnvironment() const { return static_cast<bool>(_state.Stage.GroundTreadmill); }

void StageBinding::LoadAuthoredStageEnvironment() {
  auto* streamer = Scene::Find<Stage1EnvironmentStreamer>();
  if (!streamer) {
    throw InvalidOperationError(
        "The scene must contain an active Stage1EnvironmentStreamer. Run Tools > Cindervale > 1스테이지 환경 배치.");
  }
  _state.Stage.GroundTreadmill = streamer;
  // The world root is dereferenced here, so it must be bound before this call.
  if (!streamer->GetNode().IsWithin(*_state.Stage.WorldRoot)) {
    throw InvalidOperationError("Stage1EnvironmentStreamer must live under the authored World root.");
  }

  streamer->FollowViewer(_state.Stage.Player);
  streamer->AdoptAuthoredHierarchy();
  if (!streamer->HasAuthoredSegments()) {
    throw InvalidOperationError(
        "Stage1EnvironmentStreamer found no authored ground segments. Run Tools > Cindervale > 1스테이지 환경 배치.");
  }
  _state.Stage.WalkableGroundHeight = streamer->WorldGroundHeight();
}

void StageBinding::ApplyTheme() {
  const int stageNumber = _state.Progress().Stage;
  const StageDefinition& stage = _state.Stage.Definition = SoftLaunchContent::GetStage(stageNumber);
  RenderSettings& settings = RenderSettings::Current();
  const bool authored = HasAuthoredStageEnvironment();

  if (authored) {
    _state.Stage.GroundTreadmill->ApplyStageTheme(stageNumber);
    if (!settings.skybox) throw InvalidOperationError("The authored stage requires a skybox ambient-light source.");
  } else {
    // Without authored scenery the fog is 40% of the way from the sky's colour to the ground's,
    // starting at 18 and full at 43.
    settings.fog = LinearFog{Lerp(stage.Sky, stage.Ground, FallbackFogGroundShare), FallbackFogStart, FallbackFogEnd};
  }

  if (Camera* camera = _state.Stage.MainCamera.Get()) {
    const Skybox* sky = camera->GetNode().Get<Skybox>();
    camera->background = authored ? AuthoredSkyColor : stage.Sky;
    // The skybox is drawn only if the camera has one with a material; otherwise the screen is
    // cleared to the flat background colour set above.
    camera->clearMode = authored && sky && sky->material ? ClearMode::Skybox : ClearMode::SolidColor;
  }
  _state.NotifyState();
}

double StageBinding::StageCurveDrop(const Vec3& worldPosition) {
  // The ground is sampled as if the bend were fully on, whatever its strength.
  Bend bend = Bend::Current();
  // An axis shorter than 0.01 counts as no bend, because normalising a vector near zero would give
  // a meaningless direction.
  if (bend.strength <= 0 || LengthSquared(bend.axis) < 1e-4) return 0;
  bend.axis = Normalized(bend.axis);
  bend.strength = 1;
  return bend.Drop(worldPosition);
}

std::optional<Vec3> StageBinding::TryRaycastWalkableGround(const Ray& ray, double maxDistance) const {
  // A level ray never crosses a level plane, and the division below would be by almost zero.
  if (Approximately(ray.direction.y, 0)) return std::nullopt;

  // Each hit on a level plane tells how low the bent ground lies there, which gives the next plane.
  double height = _state.Stage.WalkableGroundHeight;
  for (int intersection = 1;; ++intersection) {
    const double distance = (height - ray.origin.y) / ray.direction.y;
    // The plane lies behind the ray's origin, passes through it or is out of reach. This is
    // checked for each plane, so a later one can still end the search without a point.
    if (distance <= 0 || distance > maxDistance) return std::nullopt;

    const Vec3 point = ray.At(distance);
    const double bentHeight = _state.Stage.WalkableGroundHeight - StageCurveDrop(point);
    // With flat ground at 0 and a drop of 0.5 at the first hit, the next plane is at -0.5. If the
    // drop there is 0.505, the two heights differ by 0.005 and that hit is returned. The fourth
    // hit is returned even if the heights still disagree.
    if (std::abs(bentHeight - height) < GroundRayTolerance || intersection == MaxGroundIntersections) return point;
    height = bentHeight;
  }
}

}  // namespace cindervale::session
