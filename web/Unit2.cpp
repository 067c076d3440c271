#include "web/Unit2.h"

#include "web/toolkit/Application.h"

TForm2::TForm2(TForm& lessonWindow, lesson::RandomSource& random)
    : TForm(form::AnimationClientWidth, form::AnimationClientHeight)
    , AnimationForm(*this, lessonWindow, random)
{
    BuildAnimation();
    SetTabOrderOf(TabChain());
    SetAddress(Address, *BackToLessonButton);
    m_handledHook = Application::OnHandled.Add([this](const TComponent*) { Handled(); });
}

TForm2::~TForm2()
{
    Application::OnHandled.Remove(m_handledHook);
}
