// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calls into the page, each a line of JavaScript that hands on to page.js.
#include "Page.h"

#include "platform/Layout.h"

#include <emscripten.h>

#include <string_view>

namespace {

// clang-format off
EM_JS(void, JsConfigure, (const char* Json), { Zyumbrik.configure(JSON.parse(UTF8ToString(Json))); });
// EM_ASYNC_JS suspends the C++ stack until the awaited promise settles, so to Yield this looks
// like a plain blocking call. The comparisons with 0 turn the C++ ints back into JavaScript
// booleans.
EM_ASYNC_JS(void, JsYield, (int UntilEvent, int MidStep), { await Zyumbrik.yieldTurn(UntilEvent !== 0, MidStep !== 0); });
EM_JS(double, JsNow, (), { return Zyumbrik.now(); });
EM_JS(int, JsPending, (), { return Zyumbrik.pending() ? 1 : 0; });
// The page's event is an array of kind, window, A and B. The kind is the return value; the other
// three go through Fields, a byte address that the shift by 2 turns into an index of 4-byte ints:
// address 5120 gives slots 1280, 1281 and 1282. With nothing queued the result is 0, which is
// evNone, and Fields is left untouched.
EM_JS(int, JsTakeEvent, (int* Fields), {
    const e = Zyumbrik.take();
    if (!e) return 0;
    HEAP32[(Fields >> 2) + 0] = e[1];
    HEAP32[(Fields >> 2) + 1] = e[2];
    HEAP32[(Fields >> 2) + 2] = e[3];
    return e[0];
});
EM_JS(void, JsWake, (), { Zyumbrik.wake(); });
EM_JS(void, JsCreateForm, (int F, const char* Caption, int W, int H, int Dialog), {
    Zyumbrik.createForm(F, UTF8ToString(Caption), W, H, Dialog !== 0);
});
EM_JS(void, JsDestroyForm, (int F), { Zyumbrik.destroyForm(F); });
EM_JS(void, JsShowForm, (int F, int Modal), { Zyumbrik.showForm(F, Modal !== 0); });
EM_JS(void, JsHideForm, (int F), { Zyumbrik.hideForm(F); });
EM_JS(void, JsAddMenu, (int F, int I, const char* Caption), { Zyumbrik.addMenu(F, I, UTF8ToString(Caption)); });
EM_JS(void, JsAddMenuItem, (int F, int I, int M, const char* Caption, const char* Key, int Enabled, int Separator), {
    Zyumbrik.addMenuItem(F, I, M, UTF8ToString(Caption), UTF8ToString(Key), Enabled !== 0, Separator !== 0);
});
EM_JS(void, JsName, (int F, int I, const char* Name), { Zyumbrik.name(F, I, UTF8ToString(Name)); });
EM_JS(void, JsTakeKey, (int F, int Key, int Shift, int AnyShift), { Zyumbrik.takeKey(F, Key, Shift, AnyShift !== 0); });
EM_JS(void, JsAddLabel, (int F, int I, int X, int Y, int W, int H, const char* Caption, int Visible), {
    Zyumbrik.addLabel(F, I, X, Y, W, H, UTF8ToString(Caption), Visible !== 0);
});
EM_JS(void, JsAddButton, (int F, int I, int X, int Y, int W, int H, const char* Caption, int Visible), {
    Zyumbrik.addButton(F, I, X, Y, W, H, UTF8ToString(Caption), Visible !== 0);
});
EM_JS(void, JsAddSpinEdit, (int F, int I, int X, int Y, int W, int H, int Visible), {
    Zyumbrik.addSpinEdit(F, I, X, Y, W, H, Visible !== 0);
});
EM_JS(void, JsAddPaintBox, (int F, int I, int X, int Y, int W, int H, int Visible), {
    Zyumbrik.addPaintBox(F, I, X, Y, W, H, Visible !== 0);
});
EM_JS(void, JsSetVisible, (int F, int I, int Visible), { Zyumbrik.setVisible(F, I, Visible !== 0); });
EM_JS(void, JsSetEnabled, (int F, int I, int Enabled), { Zyumbrik.setEnabled(F, I, Enabled !== 0); });
EM_JS(void, JsSetText, (int F, int I, const char* Text), { Zyumbrik.setText(F, I, UTF8ToString(Text)); });
// lengthBytesUTF8 leaves out the closing zero byte, hence the 1 added: "42" gives 3 and an empty
// field 1. Copied relies on the result being at least 1.
EM_JS(int, JsTextSize, (int F, int I), { return lengthBytesUTF8(Zyumbrik.text(F, I)) + 1; });
EM_JS(void, JsText, (int F, int I, char* To, int Size), { stringToUTF8(Zyumbrik.text(F, I), To, Size); });
EM_JS(void, JsInsert, (int F, int I, const char* Text), { Zyumbrik.insert(F, I, UTF8ToString(Text)); });
// Only measures the text; JsTakePasted then fetches it. Both must speak of the same pasted text,
// so no Yield may come between them.
EM_JS(int, JsPastedSize, (int F, int I), { return lengthBytesUTF8(Zyumbrik.pasted(F, I)) + 1; });
EM_JS(void, JsTakePasted, (int F, int I, char* To, int Size), { stringToUTF8(Zyumbrik.takePasted(F, I), To, Size); });
EM_JS(void, JsFocus, (int F, int I), { Zyumbrik.focus(F, I); });
// Bits arrives as a byte offset into the program's memory, so the page gets the whole HEAPU8 view
// along with it and can read the pixels in place.
EM_JS(void, JsPutPixels, (int F, int I, const void* Bits, int Stride, int X, int Y, int W, int H), {
    Zyumbrik.putPixels(F, I, HEAPU8, Bits, Stride, X, Y, W, H);
});
EM_JS(void, JsStartTimer, (int F, int I, int Ms), { Zyumbrik.startTimer(F, I, Ms); });
EM_JS(void, JsStopTimer, (int F, int I), { Zyumbrik.stopTimer(F, I); });
EM_JS(void, JsBox, (int B, const char* Caption, const char* Text, int Html, int Question), {
    Zyumbrik.box(B, UTF8ToString(Caption), UTF8ToString(Text), Html !== 0, Question !== 0);
});
EM_JS(void, JsBeep, (), { Zyumbrik.beep(); });
EM_JS(void, JsEnded, (), { Zyumbrik.ended(); });
// clang-format on

// The event kinds by the names page.js knows them by.
struct TKindName {
    const char* Name;
    Page::TEventKind Kind;
};
// A kind added to TEventKind needs a row here too, or Configure does not tell the page its number.
// evNone has no row, as it stands for an empty queue and is not something the page queues.
constexpr TKindName KindNames[] = {
    {"KeyDown", Page::evKeyDown},   {"KeyUp", Page::evKeyUp},           {"KeyboardLost", Page::evKeyboardLost},
    {"Menu", Page::evMenu},         {"Button", Page::evButton},         {"SpinLeave", Page::evSpinLeave},
    {"SpinStep", Page::evSpinStep}, {"Typed", Page::evTyped},           {"Pasted", Page::evPasted},
    {"Activate", Page::evActivate}, {"Deactivate", Page::evDeactivate}, {"Timer", Page::evTimer},
    {"Close", Page::evClose},       {"Answer", Page::evAnswer},         {"Paint", Page::evPaint},
    {"Wake", Page::evWake},
};

// One "name": number member of a JSON object; names here are plain ASCII.
void Member(std::string& Json, std::string_view Name, int Value)
{
    // A comma goes before each member but the first, which follows the opening brace: {"KeyDown":1
    // and then ,"KeyUp":2. Json must not be empty here, since back() needs a last character.
    if (Json.back() != '{')
        Json += ',';
    Json += '"';
    Json += Name;
    Json += "\":";
    Json += std::to_string(Value);
}

// The game has changed the page since the browser's last turn.
bool Unshown = false;

// Fetches a text from the page in two steps: the caller measures it, closing zero included, and
// Copy then writes that many bytes into the string's own buffer. For "42" Size is 3, the buffer
// receives '4', '2' and 0, and the resize to 2 drops the zero. A Size of 0 would make the last
// resize ask for an enormous length.
std::string Copied(int Size, void (*Copy)(int, int, char*, int), int Form, int Index)
{
    std::string Text(size_t(Size), '\0');
    Copy(Form, Index, Text.data(), Size);
    Text.resize(size_t(Size - 1));
    return Text;
}

} // namespace

namespace Page {

// Builds one JSON object of three maps from name to number: events, keys and shift. TWebDriver
// calls it in its constructor, so the page has the numbers before a window, which needs the
// driver, can be made.
void Configure()
{
    std::string Json = "{\"events\":{";
    for (const TKindName& Kind : KindNames)
        Member(Json, Kind.Name, Kind.Kind);
    Json += "},\"keys\":{";
    // Several places may share a code: ShiftLeft and ShiftRight both go out as 16 (0x10), so the
    // game cannot tell them apart.
    for (const TKeyCode& Key : NamedKeys)
        Member(Json, Key.Code, Key.Key);
    // F1 gives 0x70 + 1 - 1 = 112, and F12 gives 0x70 + 12 - 1 = 123, which is 0x7B.
    for (int F = 1; F <= 12; ++F)
        Member(Json, "F" + std::to_string(F), FirstFunctionKey + F - 1);
    // The virtual-key code of a letter is its capital's ASCII code, so "KeyA" goes out as 65. The
    // DOM's code names a place and not the printed letter: on a French keyboard the key marked A
    // reports "KeyQ".
    for (char Letter = 'A'; Letter <= 'Z'; ++Letter)
        Member(Json, std::string("Key") + Letter, Letter);
    // These are the digits of the main block, "Digit0" being 48. The numeric pad has DOM codes of
    // its own, such as "Numpad0", which are not in the map.
    for (char Digit = '0'; Digit <= '9'; ++Digit)
        Member(Json, std::string("Digit") + Digit, Digit);
    Json += "},\"shift\":{";
    // Sent as numbers so that the B of a key event can be cast straight to TShiftState in
    // TWebForm::Handle.
    Member(Json, "shift", ssShift);
    Member(Json, "alt", ssAlt);
    Member(Json, "ctrl", ssCtrl);
    Json += "}}";
    JsConfigure(Json.c_str());
}

void Yield(bool UntilEvent, bool MidStep)
{
    // What was changed up to here is what this turn can show, so the mark starts afresh; the next
    // call that sets it makes Changed true again.
    Unshown = false;
    JsYield(UntilEvent, MidStep);
}

bool Changed()
{
    return Unshown;
}

double Now()
{
    return JsNow();
}

bool Pending()
{
    return JsPending() != 0;
}

bool TakeEvent(TEvent& Event)
{
    // Zeroed because JsTakeEvent writes nothing when the queue is empty; the caller's event then
    // becomes evNone with zeros rather than keeping its old values.
    int Fields[3] = {};
    Event.Kind = JsTakeEvent(Fields);
    Event.Form = Fields[0];
    Event.A = Fields[1];
    Event.B = Fields[2];
    return Event.Kind != evNone;
}

void Wake()
{
    JsWake();
}
void CreateForm(int Form, const char* Caption, int Width, int Height, bool Dialog)
{
    // The mark is what lets TWebDriver::HandlePending learn, through Changed, that there is
    // something to show. A new call that alters the page's look needs it as well.
    Unshown = true;
    JsCreateForm(Form, Caption, Width, Height, Dialog);
}
void DestroyForm(int Form)
{
    Unshown = true;
    JsDestroyForm(Form);
}
void ShowForm(int Form, bool Modal)
{
    Unshown = true;
    JsShowForm(Form, Modal);
}
void HideForm(int Form)
{
    Unshown = true;
    JsHideForm(Form);
}
void AddMenu(int Form, int Index, const char* Caption)
{
    Unshown = true;
    JsAddMenu(Form, Index, Caption);
}
void AddMenuItem(int Form, int Index, int Menu, const char* Caption, const char* ShortCut, bool Enabled, bool Separator)
{
    Unshown = true;
    JsAddMenuItem(Form, Index, Menu, Caption, ShortCut, Enabled, Separator);
}
void Name(int Form, int Index, const char* Name)
{
    // Unlike the calls that add controls, this leaves Unshown as it was, and so do TakeKey and the
    // timer calls: none of them makes Changed true.
    JsName(Form, Index, Name);
}
void TakeKey(int Form, uint16_t Key, uint8_t Shift, bool AnyShift)
{
    JsTakeKey(Form, Key, Shift, AnyShift);
}
void AddLabel(int Form, int Index, int X, int Y, int Width, int Height, const char* Caption, bool Visible)
{
    Unshown = true;
    JsAddLabel(Form, Index, X, Y, Width, Height, Caption, Visible);
}
void AddButton(int Form, int Index, int X, int Y, int Width, int Height, const char* Caption, bool Visible)
{
    Unshown = true;
    JsAddButton(Form, Index, X, Y, Width, Height, Caption, Visible);
}
void AddSpinEdit(int Form, int Index, int X, int Y, int Width, int Height, bool Visible)
{
    Unshown = true;
    JsAddSpinEdit(Form, Index, X, Y, Width, Height, Visible);
}
void AddPaintBox(int Form, int Index, int X, int Y, int Width, int Height, bool Visible)
{
    Unshown = true;
    JsAddPaintBox(Form, Index, X, Y, Width, Height, Visible);
}
void SetVisible(int Form, int Index, bool Visible)
{
    Unshown = true;
    JsSetVisible(Form, Index, Visible);
}
void SetEnabled(int Form, int Index, bool Enabled)
{
    Unshown = true;
    JsSetEnabled(Form, Index, Enabled);
}
void SetText(int Form, int Index, const char* Text)
{
    Unshown = true;
    JsSetText(Form, Index, Text);
}
std::string Text(int Form, int Index)
{
    // The size is an argument, so it is measured before Copied starts, and nothing yields to the
    // browser before the copy.
    return Copied(JsTextSize(Form, Index), JsText, Form, Index);
}
void Insert(int Form, int Index, const char* Text)
{
    Unshown = true;
    JsInsert(Form, Index, Text);
}
std::string TakePasted(int Form, int Index)
{
    // Each call uses up one pasted text, so it belongs to exactly one evPasted event.
    return Copied(JsPastedSize(Form, Index), JsTakePasted, Form, Index);
}
void Focus(int Form, int Index)
{
    Unshown = true;
    JsFocus(Form, Index);
}
void PutPixels(int Form, int Index, const void* Bits, int Stride, int X, int Y, int Width, int Height)
{
    Unshown = true;
    JsPutPixels(Form, Index, Bits, Stride, X, Y, Width, Height);
}
void StartTimer(int Form, int Index, int Milliseconds)
{
    JsStartTimer(Form, Index, Milliseconds);
}
void StopTimer(int Form, int Index)
{
    JsStopTimer(Form, Index);
}
void Box(int Box, const char* Caption, const char* Text, bool Html, bool Question)
{
    // Returns without waiting for the player. TWebDriver::Box does the waiting, handling messages
    // until the evAnswer with this number has been dispatched.
    Unshown = true;
    JsBox(Box, Caption, Text, Html, Question);
}
void Beep()
{
    Unshown = true;
    JsBeep();
}
void Ended()
{
    Unshown = true;
    JsEnded();
}

} // namespace Page
