#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "Dictionary.h"
#include "Language.h"
#include "MainDialog.h"
#include "ScriptFonts.h"
#include "WorkerBridge.h"

// The main window on the staged real data, shown (offscreen), with lists in a folder of its
// own; one for a whole benchmark run.
struct StagedWindow {
    mondaro::Dictionary dictionary;
    mondaro::ScriptFonts fonts;
    QTemporaryDir lists;
    std::unique_ptr<mondaro::MainDialog> dialog;
    bool ready = false;

    StagedWindow() {
        dialog = std::make_unique<mondaro::MainDialog>(dictionary, fonts);
        ready = dialog->Setup(MONDARO_DATA_DIR, lists.path().toStdString());
        if (!ready) return;
        // As in the program after its first lookup: the word lists read from their copies.
        std::string first = "a";
        dictionary.FindEntry(first, mondaro::kEnglish, mondaro::EntryMatch::Nearest);
        dictionary.WaitForWordCaches();
        dialog->show();
        QApplication::processEvents();
    }

    // Events until the window's worker has finished and what it sent is shown.
    void WaitForWorker() {
        mondaro::WorkerBridge& workers = dialog->workers();
        while (workers.idle != 1 || workers.Running())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
    }

    static StagedWindow& Shared() {
        static StagedWindow window;
        return window;
    }
};
