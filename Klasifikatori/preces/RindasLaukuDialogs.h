#pragma once
#include "Klasifikatori/koki/KartesLauki.h"
#include "platform/db/Value.h"
#include "platform/ui/Form.h"
#include <QHash>
#include <QMap>
#include <span>

class TMainFormDati;

class QPushButton;
class QVBoxLayout;

// A small dialog of fields over the row a card edits (a goods card's or a certificate card's): the
// fields show the row's values and write them back however the dialog closes, as data-aware fields
// would; the card's save stores them.
class TRindasLaukuDialogs : public ui::Form {
public:
    TRindasLaukuDialogs(QWidget* owner, TMainFormDati& dati, const QString& formName,
                        const QString& virsraksts);
    TMainFormDati& Sesija;

    // the card's row; set before showing
    QHash<QString, db::Value>* Rinda = nullptr;
    QMap<QString, QWidget*> Lauki;
    QPushButton* btOK = nullptr;

protected:
    // A framed group of the columns' fields (no frame without a title).
    QWidget* lauki(const QString& virsraksts, std::span<const KartesKolonna> kolonnas);
    void created() override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    QVBoxLayout* m_saturs = nullptr;
};
