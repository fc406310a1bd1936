#pragma once

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

// The application object: it owns the windowing system's connection and the program's window,
// and runs the event loop. The first form created becomes the main window.
class TApplication {
public:
    // Connects to the windowing system. Qt is handed the program's name and no other
    // argument: the program takes no command-line options.
    void Initialize(const char* programName);

    template <class TForm>
    void CreateForm(TForm*& form)
    {
        auto created = std::make_unique<TForm>();
        form = created.get();
        Forms.push_back(std::move(created));
    }

    // Shows the main window and delivers events until it closes or Terminate is called,
    // then releases the window and the connection.
    int Run();

    // Ends the event loop.
    void Terminate();

private:
    // Qt keeps references to the argument count and vector for the application's lifetime.
    int ArgumentCount = 1;
    char* Arguments[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> Connection;
    std::vector<std::unique_ptr<QWidget>> Forms; // the first is the main window
};

extern TApplication Application;
