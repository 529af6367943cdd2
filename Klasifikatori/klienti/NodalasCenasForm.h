#pragma once
#include "platform/ui/Form.h"
#include <QList>

class TMainFormDati;

class QComboBox;
class QListWidget;
class QPushButton;
class QHBoxLayout;

// One entry of N_KLIENT.NODALAS_CENAS: the department's key and its sale-price number.
struct NodalasCena {
    int nodala = 0;
    int cenasNr = 0;
    bool operator==(const NodalasCena&) const = default;
};
// "3|2|5|16|" -> {3, 2}, {5, 16}; keys and numbers as written (a non-number reads as 0).
QList<NodalasCena> NolasitNodaluCenas(const QString& teksts);
QString RakstitNodaluCenas(const QList<NodalasCena>& ieraksti);

// "Nodaļu cenu numuri": the client's own sale-price number per department, on the client row the
// client card edits; the card's save stores it.
class TNodalasCenas : public ui::Form {
public:
    TNodalasCenas(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    QComboBox* cmbNodalas = nullptr;
    QComboBox* cmbCenasNr = nullptr;
    QListWidget* lstNodalasCenas = nullptr;
    QPushButton *btAdd = nullptr, *btDzest = nullptr, *btClose = nullptr;
    void btAddClick();
    void btDzestClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void pievienot(const NodalasCena& n, bool jauns);
};

TNodalasCenas* GetNodalasCenas(QWidget* owner, TMainFormDati& dati);

// The client card's buttons of the price numbers per department and the extra bank accounts.
void PievienotNodaluCenuUnKontuPogas(QWidget* karte, TMainFormDati& dati, QHBoxLayout* rinda);
