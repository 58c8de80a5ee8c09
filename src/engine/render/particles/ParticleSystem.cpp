/*
 * Emits, moves and draws particles as textured quads. Time comes in from the late frame or from
 * Simulate and goes through Advance, which cuts it into short steps; a step ages and moves the
 * particles, drops the expired ones and then emits new ones. Drawing only reads the particles and
 * builds quads for the view at hand. Positions are kept in world space, in the object's space, or
 * as places in a box that repeats around the camera, and the drawing and bounds code converts them
 * accordingly.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"

namespace engine {
namespace {

constexpr float ParticleGravity = 9.81f;
constexpr float LongestParticleStep = 0.05f;

float OverLife(const Curve& curve, float life) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(life);
}

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Reflect(Type<ParticleSystem>& type) {
    using S = ParticleSettings;
    type.Base<Renderer>();
    type.Field("duration", &S::duration)
        .Field("delay", &S::delay)
        .Field("loop", &S::loop)
        .Field("prewarm", &S::prewarm);
    type.Field("playOnEnable", &S::playOnEnable).Field("destroyWhenDone", &S::destroyWhenDone);
    type.Field("burst", &S::burst).Field("rate", &S::rate).Field("maxParticles", &S::maxParticles);
    type.Field("radius", &S::radius).Field("box", &S::box).Field("angle", &S::angle);
    type.Field("lifetime", &S::lifetime).Field("speed", &S::speed).Field("size", &S::size).Field("roll", &S::roll);
    type.Field("spin", &S::spin).Field("color", &S::color).Field("otherColor", &S::otherColor);
    type.Field("gravity", &S::gravity).Field("drag", &S::drag).Field("drift", &S::drift);
    type.Field("worldSpace", &S::worldSpace).Field("aroundCamera", &S::aroundCamera);
    type.Field("sizeOverLife", &S::sizeOverLife)
        .Field("alphaOverLife", &S::alphaOverLife)
        .Field("endColor", &S::endColor);
    type.Field("facing", &S::facing).Field("stretch", &S::stretch).Field("minScreenSize", &S::minScreenSize);
    type.Field("nearer", &S::nearer).Field("sheet", &S::sheet).Field("frames", &S::frames);
    type.Method(
        "Play", +[](ParticleSystem& system) { system.Play(); });
    type.Method(
        "Stop", +[](ParticleSystem& system) { system.Stop(); });
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    return withChildren ? Object().GetComponentsInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>{this};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_steppedByHand = false;
        // A system that still emits is not started over; one that has stopped restarts without
        // losing the particles in the air.
        if (!system->_emitting) system->Restart();
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_emitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_particles.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_steppedByHand = true;
        if (restart) {
            system->_particles.clear();
            system->Restart();
        }
        system->Advance(seconds);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
    Renderer::OnDisable();
}

void ParticleSystem::OnLateFrame() {
    if (_steppedByHand || !IsAlive()) return;
    Advance(Time::Delta());
    // Reached only by a system that was alive when this frame's update began, so one that never
    // played is not destroyed.
    if (destroyWhenDone && !IsAlive()) Destroy(&Object());
}

void ParticleSystem::Restart() {
    _clock = -delay;
    _owed = 0;
    _burstDue = true;
    _emitting = true;
    // Runs through the longest lifetime at once, so a loop can begin already filled.
    if (loop && prewarm) Advance(lifetime.y);
}

void ParticleSystem::Advance(float seconds) {
    // 0.12 seconds become three steps of 0.04. Zero seconds still make one step, so Simulate(0)
    // can release a burst that is due.
    const int steps = std::max(CeilToInt(seconds / LongestParticleStep), 1);
    for (int i = 0; i < steps; ++i) Step(seconds / static_cast<float>(steps));
    MeasureBounds();
}

void ParticleSystem::Step(float seconds) {
    Vector3 fall = -Up * (gravity * ParticleGravity * seconds);
    // Gravity points down in the world, so it is turned into the object's space when velocities
    // are kept there.
    if (!KeepsWorldPoints()) fall = Object().ToLocalDirection(fall);
    // The exponential makes drag independent of step length: two half steps keep as much speed as
    // one whole. Drift is added to the movement alone, so drag does not slow it.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + fall;
        particle.position += (particle.velocity + drift) * seconds;
        particle.roll += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    _clock += seconds;
    if (_clock < 0) return;
    // The fraction carries over: at a rate of 30, a step of 0.04 owes 1.2, emits one and keeps
    // 0.2. The burst is added once per round.
    _owed += rate * seconds + static_cast<float>(std::exchange(_burstDue, false) ? burst : 0);
    for (; _owed >= 1; _owed -= 1) {
        // At the limit the debt is still paid off, so no backlog pours out when there is room
        // again.
        if (ParticleCount() < maxParticles) _particles.push_back(NewParticle());
    }
    if (_clock < duration) return;
    // Subtracting keeps the time past the end for the next round. Without loop, emission ends here
    // and the particles live on.
    _clock -= duration;
    _emitting = _burstDue = loop;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const Span whole(-0.5f, 0.5f);
    const std::array<int, 2> choice = frames.value_or(std::array{0, sheet[0] * sheet[1] - 1});
    // The lifetime stays above zero because ages are divided by it. The frame is picked from a
    // span one wider, so the last frame gets an equal share, and the clamp catches a pick at the
    // very top.
    Particle particle{.position = Vector3{Pick(whole), Pick(whole), Pick(whole)} * box,
                      .velocity = PickDirection(angle),
                      .lifetime = std::max(Pick(lifetime), 1e-3f),
                      .size = Pick(size),
                      .roll = Pick(roll),
                      .spin = Pick(spin),
                      .color = Lerp(color, otherColor.value_or(color), Pick({0, 1})),
                      .frame = std::min(FloorToInt(Pick(Span(choice[0], choice[1] + 1))), choice[1])};
    particle.velocity *= Pick(speed);
    // The cube root spreads particles evenly through the ball's volume; a plain random radius
    // would crowd them at the centre.
    const float offCentre = radius * std::cbrt(Pick({0, 1}));
    particle.position += PickDirection(180) * offCentre;
    // Converted once, at birth, so later motion of the object does not drag these particles along.
    // The w of 0 leaves the object's position out of the velocity but keeps its scale.
    if (worldSpace && !aroundCamera) {
        particle.position = Object().ToWorldPoint(particle.position);
        particle.velocity = Object().LocalToWorld() * Vector4(particle.velocity, 0);
    }
    return particle;
}

float ParticleSystem::Pick(Span span) {
    return Lerp(span.x, span.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

Vector3 ParticleSystem::PickDirection(float halfAngle) {
    // An even choice of cosine spreads directions evenly over the cone's cap of the sphere. A half
    // angle of 60 picks from 0.5 to 1, and 180 from -1 to 1.
    const float ahead = Pick({std::cos(halfAngle * DegreesToRadians), 1});
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    const float around = Pick({0, 2 * Pi});
    return {aside * std::cos(around), aside * std::sin(around), ahead};
}

void ParticleSystem::MeasureBounds() {
    _bounds = {Object().Position()};
    for (const Particle& particle : _particles) {
        const Vector3 center = KeepsWorldPoints() ? particle.position : Object().ToWorldPoint(particle.position);
        // The whole size serves as half extent, which leaves room for the corners at any roll.
        _bounds.Encapsulate(Bounds{center, Vector3(WorldSizeOf(particle) * std::max(stretch, 1.0f))});
    }
}

float ParticleSystem::WorldSizeOf(const Particle& particle) const {
    const float scale = Length(Vector3(Object().LocalToWorld()[0]));
    return particle.size * OverLife(sizeOverLife, particle.age / particle.lifetime) * scale;
}

Vector3 ParticleSystem::WorldPointOf(const Particle& particle, const View& view) const {
    if (!aroundCamera) return worldSpace ? particle.position : Object().ToWorldPoint(particle.position);
    // The box repeats through space. Stretched along the view by the zoom, it looks the same through a scope.
    const Vector3 period = glm::max(box, 1.0f);
    const Vector3 middle = view.forward * period * 0.5f;
    // Wraps each axis to within half a period of middle: with a period of 10 and middle at 0, a
    // particle 23 away is drawn 3 away. It keeps its place in the world as the camera moves, until
    // it leaves the box and returns on the other side.
    const Vector3 offset =
        (glm::fract((particle.position - view.position - middle) / period + 0.5f) - 0.5f) * period + middle;
    return view.position + offset + view.forward * Dot(offset, view.forward) * (view.camera.Zoom() - 1);
}

void ParticleSystem::AddDraws(DrawList& list, const View& view, const Bounds& bounds) {
    if (_particles.empty()) return;
    _quads.Clear();
    for (const Particle& particle : _particles) AddQuad(particle, view);
    list.Add(ItemFor(_quads, 0, aroundCamera ? 0 : view.DepthOf(bounds.center)));
}

void ParticleSystem::AddSampleDraws(DrawList& list) {
    // Built once, with all four corners on one point, so it covers no area; uvs and colours are
    // laid out as in AddQuad.
    if (_sample.positions.empty()) {
        const int columns = std::max(sheet[0], 1);
        const int first = frames ? (*frames)[0] : 0;
        const Vector2 cells(columns, std::max(sheet[1], 1));
        const Vector2 cell(first % columns, first / columns);
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            _sample.positions.emplace_back(0);
            _sample.uvs.push_back((cell + corner) / cells);
            _sample.colors.emplace_back(Color::White());
        }
        _sample.CloseQuad();
    }
    DrawItem item = ItemFor(_sample, 0, 0);
    item.model = ToOneSpot();
    list.Add(item);
}

void ParticleSystem::AddQuad(const Particle& particle, const View& view) {
    Vector3 center = WorldPointOf(particle, view);
    float width = std::max(WorldSizeOf(particle), minScreenSize * view.HeightAt(center));
    if (nearer > 0) {
        // Moved along the line of sight and shrunk to match, it covers the same pixels.
        const float kept = std::max(1 - nearer * width / Distance(center, view.position), 0.5f);
        // With nearer 1, a width of 2 at distance 10 gives kept 0.8, so 1.6 at distance 8. The
        // floor of 0.5 stops it halfway to the camera.
        center = Lerp(view.position, center, kept);
        width *= kept;
    }
    const auto [across, along] = AxesOf(particle, center, view);
    const float life = particle.age / particle.lifetime;
    Color tint = Lerp(particle.color, endColor.value_or(particle.color), life);
    tint.a *= OverLife(alphaOverLife, life);

    const int columns = std::max(sheet[0], 1);
    const Vector2 cell(particle.frame % columns, particle.frame / columns);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        _quads.positions.push_back(center + (across * (corner.x - 0.5f) + along * (corner.y - 0.5f) * stretch) * width);
        _quads.uvs.push_back((cell + corner) / Vector2(columns, std::max(sheet[1], 1)));
        _quads.colors.emplace_back(tint);
    }
    _quads.CloseQuad();
}

std::pair<Vector3, Vector3> ParticleSystem::AxesOf(const Particle& particle, Vector3 center, const View& view) const {
    if (facing == Facing::Velocity) {
        const Vector3 motion = particle.velocity + drift;
        const Vector3 along = Normalized(KeepsWorldPoints() ? motion : Object().ToWorldDirection(motion));
        // Square to both the motion and the line of sight, so the quad faces the camera as far as
        // its motion allows; roll plays no part here.
        return {Normalized(Cross(along, center - view.position)), along};
    }
    const Vector3 right = facing == Facing::Camera ? view.right : Object().Right();
    const Vector3 up = facing == Facing::Camera ? view.up : Object().Up();
    const float cosine = std::cos(particle.roll * DegreesToRadians);
    const float sine = std::sin(particle.roll * DegreesToRadians);
    return {right * cosine + up * sine, up * cosine - right * sine};
}

}  // namespace engine
