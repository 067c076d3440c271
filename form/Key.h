#pragma once

namespace form {

// The keys a window takes for itself when the focused control does not: the
// arrows and Home, which a text box keeps for its caret, and Space, which a
// button keeps for its press.
enum class Key { Space, Home, Left, Right };

}
