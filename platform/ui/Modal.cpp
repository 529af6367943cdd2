#include "platform/ui/Modal.h"

namespace ui {

namespace {
class ExecModal : public IModal {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

IModal*& currentModal() {
    static IModal* m = nullptr;
    return m;
}
} // namespace

IModal& modal() {
    static ExecModal exec;
    return currentModal() ? *currentModal() : exec;
}

void setModalRunner(IModal* m) {
    currentModal() = m;
}

ScriptedModal::ScriptedModal() : m_previous(currentModal()) {
    setModalRunner(this);
}

ScriptedModal::~ScriptedModal() {
    setModalRunner(m_previous);
}

int ScriptedModal::run(QDialog& dialog) {
    ran << dialog.objectName();
    int r = QDialog::Rejected;
    if (!answers.empty()) {
        auto answer = std::move(answers.front());
        answers.pop_front();
        r = answer(dialog);
    } else if (dialog.property("uiJob").toBool()) {
        // a long job's progress window nobody scripted runs the job to its end, as for the user
        r = dialog.exec();
    }
    dialog.setResult(r);
    return r;
}

} // namespace ui
