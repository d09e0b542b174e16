/*
 * Hands a stored address to the system and reports whether it was opened.
 */
#include "progression/shop/GoToUrl.h"

#include "platform/Application.h"

namespace regolith {

bool GoToUrl::GoToUrlFunc() const {
    return !urlLink.empty() && Application::OpenURL(urlLink);
}

}  // namespace regolith
