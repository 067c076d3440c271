#pragma once

// Makes the toolkit's own controls known to assistive technology (on Linux the
// AT-SPI bridge): without it a screen reader sees the picture buttons and the
// target pictures as nameless fillers and every button as enabled.
//
//  - a form (a top-level plain widget): a window, named by its caption.
//  - TSpeedButton: a push button named by its hint, disabled while its own
//    enabled flag is off; its press action clicks it (a disabled one does nothing).
//  - TImage: a push button with its accessible name, out of sight (invisible,
//    offscreen) while no part of it lies in its parent, checked while marked;
//    its press action is a mouse press on it. One that cannot be pressed (no
//    OnMouseDown) is a graphic with its name and description.
//  - TLabel: static text named by its caption, as Qt has it, or a
//    notification while the label alerts.
//  - TNotice: a notification named by its text.
//  - TRadioButton: a radio button named by its caption, checked as its owner
//    sets it; its press action clicks it.
//
// The program installs it once, at start-up; calling it again does nothing.
void InstallAccessibleFactory();
