#pragma once

#include <cstdint>

// The page's side of the toolkit: the DOM and canvas work done in JavaScript
// (web/page/toolkit/page.js). Controls are named by the id the C++ side gave
// them; texts are UTF-8; colours are 0xRRGGBB.
extern "C" {

enum PageControlKind : int {
    PageLabel = 1,
    PageMemo = 2,
    PageButton = 3,
    PageImage = 4,
    PageWindowCanvas = 5,
};

void hm_page_create(int id, int kind);
void hm_page_set_bounds(int id, int left, int top, int width, int height);
void hm_page_set_visible(int id, bool visible);
void hm_page_set_text(int id, const char* text);
void hm_page_add_line(int id, const char* line);
void hm_page_set_font(int id, int pixelSize, bool bold, uint32_t color);
void hm_page_set_accessible_name(int id, const char* name);
void hm_page_set_focus_control(int labelId, int controlId);
void hm_page_set_announced(int id);
void hm_page_forgo_announcement(int id);
void hm_page_set_caption(const char* caption);
// The window's outer size; the page draws a caption bar of that height inside it.
void hm_page_set_window_size(int width, int height, int captionBarHeight);
void hm_page_set_tab_chain(const int* ids, int count);

void hm_page_set_enabled(int id, bool enabled);
void hm_page_set_hint(int id, const char* hint, bool showHint);
// 0: loaded; 1: the file could not be read; 2: it is no bitmap.
int hm_page_load_picture(int id, const char* bareName);
// Where the last picture that could not be read was (reason false), or the
// server's word on it (reason true).
char* hm_page_picture_failure(bool reason);
void hm_page_read_files_before_click(int id, const char* bareNames);
void hm_page_read_files_before_create(const char* bareNames);

void hm_page_create_picture(int id, int width, int height);
void hm_page_rectangle(int id, int x1, int y1, int x2, int y2, uint32_t pen, uint32_t brush);
void hm_page_ellipse(int id, int x1, int y1, int x2, int y2, uint32_t pen, uint32_t brush);
void hm_page_text_out(int id, int x, int y, const char* text, const char* family, int pixelSize, uint32_t color, uint32_t brush);
void hm_page_set_target_state(int id, bool inSight, bool marked);

void hm_page_timer_create(int id, int interval);
void hm_page_timer_set_interval(int id, int interval);
void hm_page_timer_start(int id);
void hm_page_timer_stop(int id);
bool hm_page_timer_running(int id);

int hm_page_focused();
void hm_page_focus(int id);

void hm_page_show_error(const char* title, const char* text);

// From the page: events for the component with that id.
void hm_click(int id, int fromKeyboard);
void hm_mouse_down(int id, int fromKeyboard);
void hm_timer(int id);
}
