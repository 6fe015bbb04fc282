#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// A spray of fading pictures, described by a resource file. It starts when it comes onto the scene, and what it has
// emitted stays behind when it moves.
class Particles : public Node {
public:
    explicit Particles(const std::string& file);
    ~Particles() override;

    void stopEmitting() { m_isEmitting = false; }
    void setRemovesItselfWhenDone(bool removes) { m_removesItself = removes; }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    struct Recipe;
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life;
        float age = 0;
    };

    void advance(float elapsed);
    void emit();

    std::unique_ptr<Recipe> m_recipe;
    std::vector<Particle> m_particles;
    float m_time = 0;
    float m_owed = 0;
    bool m_isEmitting = true;
    bool m_removesItself = false;
};

}  // namespace engine
