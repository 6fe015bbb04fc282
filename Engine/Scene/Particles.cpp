/*
 * Emits, moves and draws short-lived pictures from numbers read out of a resource file. The
 * constructor fills the recipe and starts the tick; each tick then emits what is due, moves the
 * particles, drops the spent ones and asks for a new frame. Drawing only reads what the last tick
 * left.
 */
#include "Engine/Scene/Particles.h"

#include <random>

#include "Engine/Core/Faults.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/Recipe.h"

namespace engine {

struct Particles::Recipe {
    // Ranges are held as (least, most).
    SpriteFrame frame;
    float count, duration, startSize, endSize;
    Vec2 life, speed, angle, spread, gravity;
    Color color;

    // Sparks have their own chance, so that they never change the course of a seeded game.
    std::minstd_rand chance;
    float pick(Vec2 range) { return std::lerp(range.x, range.y, std::uniform_real_distribution<float>()(chance)); }
};

Particles::Particles(const std::string& file) {
    using namespace recipe;
    const auto description = read(file);
    if (!description.IsObject()) Faults::report("missing particles " + file);
    const auto field = [&](const char* name) -> const Json& { return member(description, name); };
    m_recipe = std::make_unique<Recipe>(Recipe{
        ImageCache::getInstance()->require(text(field("image"))), number(field("count")), number(field("duration")),
        number(field("startSize")), number(field("endSize")), pair(field("life")), pair(field("speed")),
        pair(field("angle")), pair(field("spread")), pair(field("gravity")), color(text(field("color")))});
    tick(&Particles::advance, 0);
}

// Defined here because the unique_ptr can delete a Recipe only where that type is complete.
Particles::~Particles() = default;

void Particles::advance(float elapsed) {
    m_time += elapsed;
    if (m_recipe->duration >= 0 && m_time > m_recipe->duration) m_isEmitting = false;
    // The rate is count over the longest life, and fractions carry over: 50 particles of up to 2 s
    // make 25 a second, so ticks of 0.016 s owe 0.4 each and the third emits one, keeping 0.2.
    if (m_isEmitting && m_recipe->life.y > 0) m_owed += elapsed * m_recipe->count / m_recipe->life.y;
    for (; m_owed >= 1; --m_owed) emit();

    for (auto& particle : m_particles) {
        particle.age += elapsed;
        particle.velocity += m_recipe->gravity * elapsed;
        particle.position += particle.velocity * elapsed;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    invalidate();

    if (m_isEmitting || !m_particles.empty()) return;
    unTick(&Particles::advance);
    // This may drop the last reference to the node, so no member may be touched after it.
    if (m_removesItself) removeFromParent();
}

void Particles::emit() {
    auto& r = *m_recipe;
    const Vec2 offset{r.pick({-r.spread.x, r.spread.x}), r.pick({-r.spread.y, r.spread.y})};
    // Positions are kept in the parent's space; draw() subtracts the node's current position, so
    // moving the node leaves these behind.
    m_particles.push_back(
        {getPosition() + offset, Transform::rotation(-r.pick(r.angle))({r.pick(r.speed), 0}), r.pick(r.life)});
}

void Particles::draw(Canvas& canvas, const Paint& paint) const {
    for (const auto& particle : m_particles) {
        // Never divides by zero: a particle of life 0 is erased in the tick that emits it.
        const float spent = particle.age / particle.life;
        const float side = std::lerp(m_recipe->startSize, m_recipe->endSize, spent);
        Paint faded{paint.transform, m_recipe->color, paint.isGray};
        faded.color.a = static_cast<std::uint8_t>(paint.color.a * (1 - spent));
        canvas.drawFrame(m_recipe->frame, {particle.position - getPosition() - Vec2{side, side} / 2, Size{side, side}},
                         faded);
    }
}

}  // namespace engine
