#pragma once
#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

// Modal runs of dialogs go through one replaceable interface, so a test fills
// the dialog's result fields instead of blocking in exec().
namespace ui {

struct IModal {
    virtual ~IModal() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted, Rejected or a done() code).
    virtual int run(QDialog& dialog) = 0;
};

IModal& modal();
// Replaces the modal runner (nullptr restores exec()). Not owned.
void setModalRunner(IModal* m);

// For tests: each run takes the next answer, which may fill the dialog and
// returns its result; with no answer left the dialog is rejected (a long job's window of
// ui::runJob instead runs its job to the end). The object
// names of the dialogs run are recorded in order.
class ScriptedModal : public IModal {
public:
    ScriptedModal();
    ~ScriptedModal() override;
    int run(QDialog& dialog) override;

    std::deque<std::function<int(QDialog&)>> answers;
    QStringList ran;

private:
    IModal* m_previous;
};

} // namespace ui
