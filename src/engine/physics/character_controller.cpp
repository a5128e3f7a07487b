#include "engine/physics/character_controller.h"

#include "engine/physics/detail/simulation.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {
using namespace physics;

constexpr double kSkin = CharacterController::kSkin;
constexpr double kNegligible = 1e-5;
constexpr int kMostSlides = 5;
constexpr int kMostPushes = 8;
/// A contact whose normal rises less than this is a wall, whatever lies on top of it.
constexpr double kLeastSupport = 0.05;
/// The steepest descent, as drop over distance, on which a walker keeps to the ground.
constexpr double kSteepestDescent = 1.2;
/// How far behind an edge its top is felt for.
constexpr double kEdgeProbe = 0.02;

const btVector3 kUpward{0, 1, 0};

btVector3 level(const btVector3& vector) {
    return {vector.x(), 0, vector.z()};
}

struct Obstacle {
    Piece piece;
    const Proxy* proxy;
};

struct Contact {
    Separation at;
    const Proxy* proxy;
};

/// One way that a move may go.
struct Course {
    btVector3 position;
    std::vector<Contact> contacts;
    Touched touched;
};

/// Works out one move among the obstacles within its reach.
class Walk {
public:
    Walk(const CharacterController& controller, const btVector3& delta)
        : controller_(controller), extent_(controller.solid().extent),
          capsule_(extent_.x, 2 * (extent_.y - extent_.x)),
          flattestWall_(std::cos(radians(std::min(controller.slopeLimit, 89.f))) - kNegligible),
          delta_(delta) {}

    /// Where the capsule stands once it is clear of what it overlaps.
    btVector3 freed(btVector3 position) {
        gatherAround(position);
        for (int push = 0; push < kMostPushes; ++push) {
            const auto deepest = deepestOverlap(position, false);
            if (!deepest) break;
            position += deepest->normal * (kSkin - deepest->distance);
            gatherAround(position);
        }
        // Another walker only nudges, so that nobody is pressed through a wall.
        if (const auto crowding = deepestOverlap(position, true)) {
            Course aside{position};
            const btVector3 away = level(crowding->normal);
            const double step = std::min(-crowding->distance, double(extent_.x) / 4);
            moveAcross(aside, (away.fuzzyZero() ? btVector3(1, 0, 0) : away.normalized()) * step);
            position = aside.position;
        }
        return position;
    }

    Course from(const btVector3& start) const {
        Course course{start};
        if (delta_.y() > 0) moveVertically(course, delta_.y());
        const Course before = course;
        const btVector3 across = level(delta_);
        moveAcross(course, across);

        const bool isWalking = controller_.isGrounded() && delta_.y() <= 0;
        if (isWalking && course.touched.sides)
            if (auto over = steppedUp(before, across))
                if ((over->position - course.position).dot(across) > kNegligible * across.length())
                    return *over;

        if (delta_.y() < 0) {
            moveVertically(course, delta_.y());
            if (isWalking && !course.touched.below)
                settle(course, std::min(across.length() * kSteepestDescent, double(controller_.stepOffset)));
        }
        return course;
    }

private:
    Piece capsuleAt(const btVector3& position) const {
        return {&capsule_, btTransform(btQuaternion::getIdentity(), position)};
    }

    void gatherAround(const btVector3& position) {
        const double reach = delta_.length() + extent_.x / 4 + 2 * kSkin;
        const btVector3 margin(reach, reach + controller_.stepOffset, reach);
        const Volume volume = Volume::FromCE(position, toBullet(extent_) + margin);
        Simulation& simulation = controller_.shared<Simulation>();
        const LayerMask layers = simulation.layersMeeting(controller_.object().layer());
        obstacles_.clear();
        simulation.forEachNear(volume, [&](const Proxy& proxy) {
            if (proxy.isTrigger || &proxy.collider == &controller_ || !layers.has(proxy.layer)) return;
            proxy.geometry->forEachPiece(proxy.transform, volume,
                                         [&](const Piece& piece) { obstacles_.push_back({piece, &proxy}); });
        });
    }

    /// Loose bodies are left out: it is they that give way.
    std::optional<Separation> deepestOverlap(const btVector3& position, bool ofControllers) const {
        std::optional<Separation> deepest;
        const Piece capsule = capsuleAt(position);
        Volume volume = capsule.volume();
        volume.Expand({kSkin, kSkin, kSkin});
        for (const auto& [piece, proxy] : obstacles_) {
            if (proxy->isController != ofControllers || proxy->isLoose()) continue;
            if (!Intersect(volume, piece.volume())) continue;
            const Separation found = separation(capsule, piece);
            if (found.distance < (deepest ? deepest->distance : ofControllers ? 0 : kSkin / 2))
                deepest = found;
        }
        return deepest;
    }

    /// Moves up to the first obstacle and leaves the rest of the way in `motion`.
    std::optional<Contact> advance(btVector3& position, btVector3& motion) const {
        const double length = motion.length();
        if (length < kNegligible) return {};
        const btVector3 direction = motion / length;
        const Piece capsule = capsuleAt(position);
        const Volume volume = sweptVolume(capsule, motion, kSkin);
        double free = length;
        std::optional<Contact> first;
        for (const auto& [piece, proxy] : obstacles_) {
            if (!Intersect(volume, piece.volume())) continue;
            // Another walker that it already stands in lets it go, or two put on one spot could never part.
            if (proxy->isController && separation(capsule, piece).distance < 0) continue;
            if (const auto impact = sweep(capsule, direction, free, piece, kSkin)) {
                free = impact->distance;
                first = Contact{*impact, proxy};
            }
        }
        position += direction * free;
        motion = direction * (length - free);
        return first;
    }

    bool isGentle(const btVector3& normal) const { return normal.y() >= flattestWall_; }

    /// On the edge of a step the contact's normal is steep although the tread is level.
    bool givesFooting(const Contact& contact) const {
        const btVector3& normal = contact.at.normal;
        if (isGentle(normal)) return true;
        if (normal.y() < kLeastSupport || contact.proxy->isController) return false;
        const btVector3 behind = contact.at.point - level(normal).normalized() * kEdgeProbe;
        const btVector3 lift = kUpward * 2 * kEdgeProbe;
        const auto top =
            contact.proxy->geometry->raycast(contact.proxy->transform, behind + lift, behind - lift);
        return top && isGentle(top->normal);
    }

    void moveAcross(Course& course, const btVector3& wanted) const {
        btVector3 motion = wanted;
        for (int slide = 0; slide < kMostSlides; ++slide) {
            const auto contact = advance(course.position, motion);
            if (!contact) return;
            course.contacts.push_back(*contact);
            const btVector3& normal = contact->at.normal;
            if (isGentle(normal)) {
                course.touched.below = true;
                motion.setY(-level(motion).dot(normal) / normal.y());
                continue;
            }
            course.touched.sides = true;
            if (level(normal).fuzzyZero()) return;
            const btVector3 wall = level(normal).normalized();
            motion = level(motion) - wall * motion.dot(wall);
            // Sliding backwards would make it shiver in a corner.
            if (motion.dot(wanted) <= 0) return;
        }
    }

    void moveVertically(Course& course, double height) const {
        btVector3 motion = kUpward * height;
        for (int slide = 0; slide < kMostSlides; ++slide) {
            const auto contact = advance(course.position, motion);
            if (!contact) return;
            course.contacts.push_back(*contact);
            const btVector3& normal = contact->at.normal;
            Touched& touched = course.touched;
            (normal.y() > kLeastSupport    ? touched.below
             : normal.y() < -kLeastSupport ? touched.above
                                           : touched.sides) = true;
            if (height < 0 ? givesFooting(*contact) : isGentle(-normal)) return;
            motion -= normal * motion.dot(normal);
            if (motion.y() * height <= 0) return;
        }
    }

    /// Lowers the capsule if it finds footing within `depth`.
    bool settle(Course& course, double depth) const {
        btVector3 position = course.position;
        btVector3 motion = -kUpward * depth;
        const auto ground = advance(position, motion);
        if (!ground || !givesFooting(*ground)) return false;
        course.position = position;
        course.contacts.push_back(*ground);
        course.touched.below = true;
        return true;
    }

    std::optional<Course> steppedUp(Course course, const btVector3& across) const {
        const double start = course.position.y();
        btVector3 lift = kUpward * controller_.stepOffset;
        advance(course.position, lift);
        moveAcross(course, across);
        if (!settle(course, course.position.y() - start + kSkin)) return {};
        // The rounded foot could otherwise creep up an edge that is higher than a step.
        const double sole = start - extent_.y;
        if (course.contacts.back().at.point.y() - sole > controller_.stepOffset) return {};
        return course;
    }

    const CharacterController& controller_;
    Vec3 extent_;
    btCapsuleShape capsule_;
    double flattestWall_;
    btVector3 delta_;
    std::vector<Obstacle> obstacles_;
};

} // namespace

Touched CharacterController::move(Vec3 delta) {
    if (!isLive()) return {};
    Walk walk(*this, toBullet(delta));
    const btVector3 origin = toBullet(pose().position);
    const btVector3 start = walk.freed(origin);
    const Course course = walk.from(start);
    object().translate(fromBullet(course.position - origin));
    isGrounded_ = course.touched.below;

    // A callback may disable a collider, and its proxy goes with it.
    std::vector<ControllerHit> hits;
    for (const auto& [at, proxy] : course.contacts)
        hits.push_back({proxy->collider, fromBullet(at.point), fromBullet(at.normal), normalized(delta)});
    for (const ControllerHit& hit : hits)
        notify(object(), [&](Component& component) { component.onControllerHit(hit); });

    if (deltaTime() > 0) velocity_ = fromBullet(course.position - start) / deltaTime();
    return course.touched;
}

} // namespace engine
