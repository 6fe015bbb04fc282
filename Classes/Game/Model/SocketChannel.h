#pragma once

#include <functional>

#include "Engine/Core/Ref.h"

// The receiving end of one socket service, owned by the online model.
class SocketChannel : public engine::Ref {
public:
    // Becomes the delegate of its service. A game channel creates its online game first.
    virtual void attach() = 0;
    // Leaves its service without a delegate. A game channel destroys its online game first.
    virtual void detach() = 0;
};

enum class ChannelKind { Horn, Match, Attached, Competition, ChangShaGame, TwoPlayerGame };

using ChannelFactory = std::function<engine::RefPtr<SocketChannel>()>;
