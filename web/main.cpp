#include "lesson/LessonState.h"
#include "lesson/Random.h"
#include "web/Unit1.h"
#include "web/toolkit/Application.h"

#include <emscripten/emscripten.h>

#include <memory>

// The page starts the lesson in two steps, since it fetches the button
// pictures in between: first the window and its controls, then its creation
// handler, as the application creates its main form.
namespace {

lesson::LessonState State;
lesson::LinearCongruentialRandom Generator;
std::unique_ptr<TForm1> Window;

}

extern "C" {

EMSCRIPTEN_KEEPALIVE void hm_build()
{
    Window = std::make_unique<TForm1>(State, Generator);
}

EMSCRIPTEN_KEEPALIVE void hm_form_create()
{
    Application::Dispatch([] { Window->FormCreate(); });
}

}
