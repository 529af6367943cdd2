#pragma once
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "platform/office/XlsxWriter.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QLineEdit>
#include <QTemporaryDir>

// Types into an edit as the user does: the bound field takes the text, leaving the box runs its checks.
inline void ievadit(QLineEdit* e, const QString& teksts) {
    e->setText(teksts);
    e->setModified(true);
    emit e->textEdited(teksts);
    emit e->editingFinished();
}

// A workbook of one sheet with the rows given, the n-th of the folder.
inline QString rakstitLapu(const QTemporaryDir& dir, int& n, const QVector<QVector<QVariant>>& rindas) {
    const QString f = dir.filePath(QStringLiteral("lapa%1.xlsx").arg(++n));
    office::XlsxWriter w(f);
    EXPECT_TRUE(w.addSheet(QStringLiteral("Lapa")));
    for (const auto& r : rindas)
        EXPECT_TRUE(w.writeRow(r));
    EXPECT_TRUE(w.close());
    return f;
}

// A fresh database; the client card and its data module hold its connection, so they go with it.
class KlientuVide : public BibliotekasVide {
protected:
    void TearDown() override {
        if (n_klientDati) {
            delete CreateN_klientEdit(nullptr, d);
            delete n_klientDati;
            n_klientDati = nullptr;
        }
        BibliotekasVide::TearDown();
    }
};
