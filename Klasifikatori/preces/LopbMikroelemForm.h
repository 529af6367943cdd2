#pragma once
#include "Klasifikatori/koki/KokaDati.h"
#include "platform/ui/Form.h"
#include <QMap>

class QPushButton;

// "Lopbarības mikroelementi un vitamīni": the feed micro-elements and vitamins of the certificate
// being edited. Its fields write into the card's row (Rinda), which the card's save stores.
class TLopbMikroelem : public ui::Form {
public:
    explicit TLopbMikroelem(QWidget* owner);

    // the certificate card's row; set before showing
    KokaRinda* Rinda = nullptr;
    QMap<QString, QWidget*> Lauki;
    QPushButton* btOK = nullptr;

protected:
    void created() override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};

// The columns the dialog edits.
const QStringList& MikroelementuKolonnas();
