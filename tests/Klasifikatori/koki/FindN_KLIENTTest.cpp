#include "Klasifikatori/koki/FindN_KLIENTForm.h"
#include "platform/ui/Modal.h"
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

// One instance for every caller; each showing starts empty, and the text reaches the caller
// whether the dialog was closed by Enter, the button or its close box.
TEST(FindN_KLIENT, TekstsSasniedzVisusAizversanasVeidus) {
    TFindN_KLIENT* d = CreateFindN_KLIENT(nullptr);
    EXPECT_EQ(CreateFindN_KLIENT(nullptr), d);
    ui::ScriptedModal modals;
    const std::function<void(QDialog&)> aizvert[] = {
        [](QDialog& dlg) { emit dlg.findChild<QLineEdit*>("shMeklet")->returnPressed(); },
        [](QDialog& dlg) { dlg.findChild<QPushButton*>("btMeklet")->click(); },
        [](QDialog& dlg) { dlg.reject(); },
    };
    int n = 0;
    for (const auto& a : aizvert) {
        const QString t = QStringLiteral("teksts %1").arg(++n);
        modals.answers.push_back([&](QDialog& dlg) {
            dlg.show();
            EXPECT_EQ(dlg.findChild<QLineEdit*>("shMeklet")->text(), "");
            dlg.findChild<QLineEdit*>("shMeklet")->setText(t);
            a(dlg);
            return dlg.result();
        });
        d->showModal();
        EXPECT_EQ(d->teksts(), t);
    }
    delete d;
}
