/*
 * Feeds a recycling list with a private copy of the console's log lines. ShowLines fills that copy
 * and hands this object to the list as its source; the list then asks for the number of cells,
 * their sizes and their contents by index into the copy. Sizes and contents both go through Shown,
 * so the room reserved for a cell fits the text put into it.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/localization/LocalizableText.h"
#include "game/services/console/LogConsole.h"

#include <algorithm>

namespace Tamberlo::Game {

namespace {

/// Shows the console's lines as they stood when it opened, newest first, with its save button and its switches.
class LogConsolePopup : public Engine::Component, public Engine::ListSource {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("list", _list).Required("saveButton", _saveButton).Required("status", _status);
        fields.Required("problemsOnly", _problemsOnly).Required("firebaseDebug", _firebaseDebug);
    }

    void Start() override {
        _console = Engine::Scenes::FindComponent<LogConsole>();
        // Saving goes through the console and not through _lines, so the problems filter has no
        // effect on what is written.
        _saveButton->SetAction(this,
                               [this] { _status->SetValue(_console->Save() ? "CONSOLE_SAVED" : "CONSOLE_NOT_SAVED"); });
        // Set before the listener is added, so that showing the stored value does not write it
        // back.
        _firebaseDebug->SetOn(LogConsole::FirebaseDebugEnabled());
        _firebaseDebug->ValueChanged.Add(this, LogConsole::SetFirebaseDebugEnabled);
        _problemsOnly->ValueChanged.Add(this, &LogConsolePopup::ShowLines);
        ShowLines(false);
    }

    int CellCount() const override { return static_cast<int>(_lines.size()); }
    // A text of 120 letters takes 120 / 52 + 1 = 3 rows, hence 3 * 34 + 20 = 122.
    float CellSize(int index) const override { return RowsOf(_lines[index]) * RowHeight + CellMargin; }

    void FillCell(Engine::GameObject& cell, int index) override {
        const Engine::LogLine& line = _lines[index];
        cell.Find("Problem")->SetActive(IsProblem(line));
        // A logged size tag is text, not an order.
        cell.GetInChildren<Engine::Text>()->SetText(Engine::ReplaceAll(Shown(line), "<size", "< size"));
    }

private:
    static constexpr std::size_t LettersPerRow = 52;
    static constexpr std::size_t MostRows = 6;
    static constexpr float RowHeight = 34;
    static constexpr float CellMargin = 20;

    static bool IsProblem(const Engine::LogLine& line) { return line.type != Engine::LogType::Log; }

    // The cut to 52 * 6 = 312 characters comes first, so a huge line costs little to prepare; the
    // blanks put in afterwards can make the result a little longer than that. Line feeds become
    // blanks because RowsOf counts letters and would miss a forced break.
    static std::string Shown(const Engine::LogLine& line) {
        // Rows break at blanks only, and JSON has none.
        const std::string spaced = Engine::ReplaceAll(line.text.substr(0, LettersPerRow * MostRows), ",\"", ", \"");
        return Engine::ReplaceAll(spaced, "\n", " ");
    }

    static float RowsOf(const Engine::LogLine& line) {
        // The division rounds down and one row is added, so an empty line still gets a row, and
        // exactly 52 letters get 2.
        const std::size_t rows = Shown(line).size() / LettersPerRow + 1;
        return static_cast<float>(rows);
    }

    // Each call copies the lines from the console again, so flipping the switch also brings in
    // what was logged since the last copy.
    void ShowLines(bool problemsOnly) {
        _lines = _console->Lines();
        std::erase_if(_lines, [&](const Engine::LogLine& line) { return problemsOnly && !IsProblem(line); });
        std::ranges::reverse(_lines);
        // Comes last, since the list reads its cells from _lines, which must be filtered and
        // turned round by then.
        _list->SetSource(this);
    }

    Engine::Ref<Engine::RecyclingList> _list;
    Engine::Ref<Engine::Button> _saveButton;
    Engine::Ref<LocalizableText> _status;
    Engine::Ref<Engine::Toggle> _problemsOnly;
    Engine::Ref<Engine::Toggle> _firebaseDebug;
    Engine::Ref<LogConsole> _console;
    std::vector<Engine::LogLine> _lines;
};

} // namespace

ENGINE_COMPONENT(LogConsolePopup);

} // namespace Tamberlo::Game
