/*
 * Base fixture for tests of the classifier windows: it opens a list on a chosen classifier, reads
 * its rows and answers the modal cards opened from it. A test queues a karte() answer in modali
 * before the call that opens the card, because the answer runs inside that modal call. TearDown
 * deletes the list window before the base fixture's own teardown.
 */
#pragma once
#include "Klasifikatori/klasifikators/KlasifikatorsForm.h"
#include "common/data/Accessors.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QLineEdit>
#include <QPushButton>

inline void rakstitLauka(QLineEdit* e, const QString& teksts) {
    e->setText(teksts);
    // setText() clears the modified flag and emits no textEdited, so the flag and both signals
    // follow by hand, as if a user had typed.
    e->setModified(true);
    emit e->textEdited(teksts);
    emit e->editingFinished();
}

// A fresh database, scripted messages and modal runs; the list and its cards go with the database.
class KlasifikatoruVide : public BibliotekasVide {
protected:
    void TearDown() override {
        delete GetKlasifikators(nullptr, d);
        SetWindowOpener(nullptr);
        BibliotekasVide::TearDown();
    }
    TKlasifikators* atvert(const QString& kods, const QString& tabula) {
        TKlasifikators* k = CreateKlasifikators(nullptr, d, kods);
        k->Uzstadit(kods, tabula);
        // hide() first, so that show() delivers a show event even if the window was already
        // visible.
        k->hide();
        k->show();
        return k;
    }
    QStringList nosaukumi(TKlasifikators* k) {
        QStringList v;
        k->Saraksts.fetchAll();
        for (int r = 0; r < k->Saraksts.count(); ++r)
            v << k->Saraksts.value(r, u"GNOS").toString();
        return v;
    }
    QString pasreizejais(TKlasifikators* k) {
        return k->Saraksts.value(k->Saraksts.row(), u"GNOS").toString();
    }
    // A modal card answer: shows the card, lets `darbs` fill and save it, returns its result.
    static std::function<int(QDialog&)> karte(std::function<void(QDialog&)> darbs) {
        return [darbs](QDialog& d) {
            d.show();
            darbs(d);
            // A card still open after `darbs` was not saved; rejecting it makes the result
            // Rejected.
            if (d.isVisible()) d.reject();
            return d.result();
        };
    }
    static void saglabat(QDialog& d, const QString& nosaukums) {
        rakstitLauka(d.findChild<QLineEdit*>(QStringLiteral("edGNOS"))
                         ? d.findChild<QLineEdit*>(QStringLiteral("edGNOS"))
                         : d.findChild<QLineEdit*>(QStringLiteral("GNOS")),
                     nosaukums);
        for (const char* n : {"btSave", "BtSave"})
            if (auto* b = d.findChild<QPushButton*>(QLatin1String(n))) b->click();
    }
    ui::ScriptedModal modali;
};
