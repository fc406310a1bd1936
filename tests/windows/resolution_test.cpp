// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "drill.h"
#include "waiting.h"

#include <wincodec.h>
#include <winternl.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

// The window moved to a screen of another resolution (a classroom's projector), as Windows tells
// it from outside its process: drawn as designed at the new resolution and back at the old one,
// pixel for pixel like the pictures of the design (tests/windows/data/, as the look test has
// them), with no GDI object left behind, and no control holding a face that is gone meanwhile.
namespace {

// The program's GDI objects, as Wine's GDI keeps them: in a table of the process's own, which its
// environment block points to, each entry laid out as in Windows' table (which one session's
// processes share, each entry naming its owner; Wine names none). Wine counts no GUI resources:
// its GetGuiResources answers 0.
struct TGdiHandleEntry {
    std::uint64_t Object;
    std::uint32_t Owner;
    std::uint16_t Unique;
    std::uint8_t Type; // 0 where no object is
    std::uint8_t Flags;
    std::uint64_t UserData;
};
constexpr std::size_t GdiHandles = 0x10000;
constexpr std::size_t GdiTableInEnvironmentBlock = 0xF8; // in a 64-bit process's

int GdiObjects(HANDLE process)
{
    PROCESS_BASIC_INFORMATION basic{};
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0)
        return -1;
    std::uint64_t table = 0;
    std::vector<TGdiHandleEntry> entries(GdiHandles);
    if (!ReadProcessMemory(process, reinterpret_cast<const char*>(basic.PebBaseAddress) + GdiTableInEnvironmentBlock,
                           &table, sizeof table, nullptr)
        || !ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                              entries.size() * sizeof(TGdiHandleEntry), nullptr))
        return -1;
    int objects = 0;
    for (const TGdiHandleEntry& entry : entries)
        objects += entry.Type != 0;
    return objects;
}

// What Windows sends a window moved from a screen of FROM dots to the inch to one of TO: the new
// resolution, and the place it suggests, the window's client area scaled, in its frame, at the
// same corner. The frame is the one the window has: Wine draws frames at the one resolution it
// has. The place is a rectangle in the window's own process, written there as Windows writes it.
bool MoveToResolution(HWND window, HANDLE process, UINT from, UINT to)
{
    RECT client{}, frame{};
    GetClientRect(window, &client);
    GetWindowRect(window, &frame);
    const auto scaled = [&](LONG length) { return MulDiv(length, static_cast<int>(to), static_cast<int>(from)); };
    const RECT suggested{frame.left, frame.top,
                         frame.right + scaled(client.right) - client.right,
                         frame.bottom + scaled(client.bottom) - client.bottom};
    void* place = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!place)
        return false;
    DWORD_PTR answer = 0;
    const bool sent = WriteProcessMemory(process, place, &suggested, sizeof suggested, nullptr)
                      && SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(place),
                                             SMTO_ABORTIFHUNG, DeadlineMilliseconds, &answer);
    VirtualFreeEx(process, place, 0, MEM_RELEASE);
    return sent;
}

// A picture's pixels, each as 0x00RRGGBB, row by row.
struct TPicture {
    UINT Width = 0;
    UINT Height = 0;
    std::vector<std::uint32_t> Pixels;
    bool operator==(const TPicture&) const = default;
};

// The resources' prefix of the pictures of the Wine this runs under, chosen as the look test
// chooses them (look_test.sh): Wine 10 offers the program Wine's own Tahoma to draw with.
std::wstring PicturesOfThisWine()
{
    using TVersion = const char*(CDECL*)();
    const auto version = reinterpret_cast<TVersion>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
    return version && std::atoi(version()) >= 10 ? L"WINE10_" : L"";
}

// The picture of the design at DPI, from this program's resources (window-DPI.png).
TPicture Design(UINT dpi)
{
    TPicture picture;
    const std::wstring name = PicturesOfThisWine() + L"WINDOW_" + std::to_wstring(dpi);
    const HRSRC found = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    const HGLOBAL data = found ? LoadResource(nullptr, found) : nullptr;
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    if (data
        && SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))
        && SUCCEEDED(factory->CreateStream(&stream))
        && SUCCEEDED(stream->InitializeFromMemory(static_cast<BYTE*>(LockResource(data)),
                                                  SizeofResource(nullptr, found)))
        && SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder))
        && SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter))
        && SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                           WICBitmapPaletteTypeCustom))
        && SUCCEEDED(converter->GetSize(&picture.Width, &picture.Height))) {
        picture.Pixels.resize(std::size_t{picture.Width} * picture.Height);
        if (FAILED(converter->CopyPixels(nullptr, picture.Width * 4, static_cast<UINT>(picture.Pixels.size() * 4),
                                         reinterpret_cast<BYTE*>(picture.Pixels.data()))))
            picture = {};
    }
    for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory})
        if (object)
            object->Release();
    for (std::uint32_t& pixel : picture.Pixels)
        pixel &= 0xFFFFFF;
    return picture;
}

// The window's client area as the screen shows it.
TPicture Drawn(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    TPicture picture{static_cast<UINT>(client.right), static_cast<UINT>(client.bottom), {}};
    picture.Pixels.resize(std::size_t{picture.Width} * picture.Height);
    const HDC screen = GetDC(nullptr);
    const HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = client.right;
    format.bmiHeader.biHeight = -client.bottom; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP pixels = CreateDIBSection(copy, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ before = SelectObject(copy, pixels);
    BitBlt(copy, 0, 0, client.right, client.bottom, screen, corner.x, corner.y, SRCCOPY);
    GdiFlush();
    const auto* source = static_cast<const std::uint32_t*>(bits);
    for (std::size_t index = 0; index < picture.Pixels.size(); ++index)
        picture.Pixels[index] = source[index] & 0xFFFFFF;
    SelectObject(copy, before);
    DeleteObject(pixels);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return picture;
}

// How the window differs from the design, for the test's message.
std::string Difference(const TPicture& drawn, const TPicture& design)
{
    if (drawn.Width != design.Width || drawn.Height != design.Height)
        return "the window is " + std::to_string(drawn.Width) + "x" + std::to_string(drawn.Height) + ", the design "
               + std::to_string(design.Width) + "x" + std::to_string(design.Height);
    std::size_t differing = 0;
    for (std::size_t index = 0; index < drawn.Pixels.size(); ++index)
        differing += drawn.Pixels[index] != design.Pixels[index];
    return std::to_string(differing) + " pixels differ";
}

// A watch on the faces the program's windows hold, in the program's process (font_watch.cpp), from
// when it is made to when it goes.
class TFaceWatch {
public:
    explicit TFaceWatch(HWND window)
        : Watching(CreateEventW(nullptr, TRUE, FALSE, L"Bruchtrainer.Watching")),
          DeletedFaceHeld(CreateEventW(nullptr, TRUE, FALSE, L"Bruchtrainer.DeletedFaceHeld"))
    {
        // Beside this program.
        wchar_t path[MAX_PATH] = L"";
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring library(path, length);
        library.replace(library.find_last_of(L'\\') + 1, std::wstring::npos, L"font_watch.dll");
        Module = LoadLibraryW(library.c_str());
        const auto address = Module ? reinterpret_cast<void*>(GetProcAddress(Module, "WatchFaces")) : nullptr;
        const auto watch = reinterpret_cast<HOOKPROC>(address);
        Hook = watch ? SetWindowsHookExW(WH_CALLWNDPROC, watch, Module, GetWindowThreadProcessId(window, nullptr))
                     : nullptr;
    }
    TFaceWatch(const TFaceWatch&) = delete;
    TFaceWatch& operator=(const TFaceWatch&) = delete;
    ~TFaceWatch()
    {
        if (Hook)
            UnhookWindowsHookEx(Hook);
        if (Module)
            FreeLibrary(Module);
        CloseHandle(DeletedFaceHeld);
        CloseHandle(Watching);
    }

    bool Set() const { return Hook != nullptr; }
    // Whether the watch has run in the program, within the deadline.
    bool Runs() const { return WaitForSingleObject(Watching, DeadlineMilliseconds) == WAIT_OBJECT_0; }
    // Whether a window of the program was seen holding a face that had been deleted.
    bool SawDeletedFace() const { return WaitForSingleObject(DeletedFaceHeld, 0) == WAIT_OBJECT_0; }

private:
    HANDLE Watching;
    HANDLE DeletedFaceHeld;
    HMODULE Module = nullptr;
    HHOOK Hook = nullptr;
};

class ResolutionTest : public DrillTest {};

TEST_F(ResolutionTest, DrawsTheDesignOnAScreenOfAnotherResolution)
{
    ASSERT_EQ(GetDpiForWindow(Window), 96u) << "the program starts at 96 dpi";
    const TPicture atStart = Design(96);
    ASSERT_FALSE(atStart.Pixels.empty()) << "the design's picture at 96 dpi was read";
    ASSERT_TRUE(WaitUntil([&] { return Drawn(Window) == atStart; })) << Difference(Drawn(Window), atStart);
    const int objects = GdiObjects(Program->Handle());
    ASSERT_GT(objects, 0) << "the program's GDI objects were counted";

    const TFaceWatch watch(Window);
    ASSERT_TRUE(watch.Set()) << "the watch on the program's faces is set";
    UINT from = 96;
    for (const UINT dpi : {120u, 144u, 192u, 96u}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        const TPicture design = Design(dpi);
        ASSERT_FALSE(design.Pixels.empty()) << "the design's picture was read";
        ASSERT_TRUE(MoveToResolution(Window, Program->Handle(), from, dpi));
        from = dpi;
        EXPECT_TRUE(WaitUntil([&] { return Drawn(Window) == design; })) << Difference(Drawn(Window), design);
        EXPECT_EQ(GdiObjects(Program->Handle()), objects) << "GDI objects, against the start's";
    }
    ASSERT_TRUE(watch.Runs()) << "the watch ran in the program";
    EXPECT_FALSE(watch.SawDeletedFace()) << "a control held a face that had been deleted";
}

} // namespace
