#include "web/toolkit/Application.h"

#include "web/toolkit/FileNames.h"
#include "web/toolkit/Page.h"

namespace Application {

void HandleException(const std::exception& error)
{
    hm_page_show_error(Title, error.what());
}

void Dispatch(const std::function<void()>& handler)
{
    if (handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            HandleException(error);
        }
    }
    if (OnIdle)
        OnIdle();
}

void ReadFilesBeforeCreate(const std::vector<std::string>& bareNames)
{
    hm_page_read_files_before_create(FileNameLines(bareNames).c_str());
}

}
