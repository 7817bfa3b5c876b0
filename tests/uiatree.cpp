// The window titled Zandrik as a screen reader on Windows gets it through UI Automation: each
// element of its tree, one a line, as its control type and its name. Exits 77 where the system
// has no UI Automation client (Wine before 9).
#include <windows.h>

// The UI Automation GUIDs defined here: Debian 12's MinGW-w64 has none of them to link.
#include <initguid.h>

#include <uiautomation.h>

#include <cstdio>
#include <string>

namespace {

const char *typeName(CONTROLTYPEID type)
{
    switch (type) {
    case UIA_WindowControlTypeId:
        return "Window";
    case UIA_EditControlTypeId:
        return "Edit";
    case UIA_TextControlTypeId:
        return "Text";
    case UIA_PaneControlTypeId:
        return "Pane";
    default:
        return "Other";
    }
}

std::string utf8(BSTR text)
{
    if (!text)
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

} // namespace

int main()
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    const HRESULT created = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
        IID_IUIAutomation, reinterpret_cast<void **>(&automation));
    if (FAILED(created)) {
        std::printf("no UI Automation client here (CoCreateInstance: %08lx)\n", created);
        return 77;
    }
    HWND handle = nullptr;
    for (int tries = 0; !handle && tries < 100; ++tries) {
        handle = FindWindowW(nullptr, L"Zandrik");
        if (!handle)
            Sleep(100);
    }
    IUIAutomationElement *window = nullptr;
    if (!handle || FAILED(automation->ElementFromHandle(handle, &window)) || !window) {
        std::printf("no window titled Zandrik\n");
        return 1;
    }
    IUIAutomationCondition *every = nullptr;
    IUIAutomationElementArray *elements = nullptr;
    automation->CreateTrueCondition(&every);
    // The window and all below it (Wine 8's headers spell TreeScope_Subtree otherwise).
    const auto subtree = TreeScope(TreeScope_Element | TreeScope_Descendants);
    if (FAILED(window->FindAll(subtree, every, &elements)) || !elements) {
        std::printf("the window's tree could not be read\n");
        return 1;
    }
    int count = 0;
    elements->get_Length(&count);
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *element = nullptr;
        elements->GetElement(i, &element);
        CONTROLTYPEID type = 0;
        BSTR name = nullptr;
        element->get_CurrentControlType(&type);
        element->get_CurrentName(&name);
        std::printf("%s\t%s\n", typeName(type), utf8(name).c_str());
        SysFreeString(name);
        element->Release();
    }
    std::fflush(stdout);
    return 0;
}
