// Endless ground along +x from a few blocks. Whenever the player passes a trigger, the block furthest behind is put
// down again at the front.
#pragma once

#include <deque>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace tolvo::shell {

class EnvironmentBlocksManager : public Component {
public:
    void MoveBlockToFront() {
        const Ref<Object> oldest = queue.at(0);
        queue.pop_front();
        lastBlockPosition.x += zDistance;
        oldest->SetPosition(lastBlockPosition);
        queue.push_back(oldest);
    }

    std::vector<Ref<Object>> blocks;  // At least two, evenly spaced, in order along +x.

private:
    void Start() override {
        lastBlockPosition = blocks.at(blocks.size() - 1)->Position();
        zDistance = lastBlockPosition.x - blocks.at(blocks.size() - 2)->Position().x;
        queue.assign(blocks.begin(), blocks.end());
    }

    std::deque<Ref<Object>> queue;
    Vec3 lastBlockPosition;
    float zDistance = 0;
};

class EnvironmentTrigger : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override {
        if (other->object->tag == "Player") blocksManager->MoveBlockToFront();
    }

    Ref<EnvironmentBlocksManager> blocksManager;
};

}  // namespace tolvo::shell
