#pragma once

#include <string>

#include "platform/Component.h"

namespace regolith {

// Opens its web address in the system browser; any button may carry one.
class GoToUrl : public Component {
public:
    std::string urlLink;

    // False when there is no address or no browser to open it.
    bool GoToUrlFunc() const;
};

}  // namespace regolith
