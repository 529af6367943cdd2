#pragma once
#include "common/data/Accessors.h"
#include "documents/sanemsana/PavadzDati.h"
#include "platform/ui/Form.h"
#include <QPointer>

class TMainFormDati;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TAtlaseAtsk;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// "Pavadzīmju atlase": the receiving list's filter. Its supplier, department and client-group choices
// become marks in the register's selection dialog, whose conditions the list reads. The order-to-waybill
// comparison writes the received range, the number and the supplier here before rebuilding the list.
class To_pavadzFiltrs : public ui::Form {
public:
    To_pavadzFiltrs(QWidget* owner, TMainFormDati& dati, TAtlaseAtsk* atlase);
    ~To_pavadzFiltrs() override;
    TMainFormDati& Sesija;

    QDateEdit *DatSanemNo = nullptr, *DatSanemLidz = nullptr, *dtPavadzDatNo = nullptr,
              *dtPavadzDatLidz = nullptr, *F0ApmLidz = nullptr, *F1ApmLidz = nullptr;
    QCheckBox *chkSanemDatVisi = nullptr, *chkPavadzDatVisi = nullptr, *chkVisiApmLidz = nullptr,
              *chkVisiKlienti = nullptr, *chkVisasNodalas = nullptr, *chkVisiKlGrupa = nullptr;
    QLineEdit *NrPavadz = nullptr, *shKlients = nullptr, *shNodala = nullptr, *shKlGrupa = nullptr;
    QPushButton *btKlients = nullptr, *btNodala = nullptr, *btKlientuGrupa = nullptr,
                *btPapildusAtlase = nullptr, *btAtlasit = nullptr;
    ui::RadioGroup *rgApstiprinats = nullptr, *rgApmaksats = nullptr, *rgParvietots = nullptr,
                   *rgBlokets = nullptr;
    int Klients = 0, Nodala = 0, KlGrupa = 0;

    // The filter as the list reads it.
    PavadzFiltrs Filtrs() const;
    void btKlientsClick();
    void btNodalaClick();
    void btKlientuGrupaClick();
    void chkVisiKlientiClick();
    void chkVisasNodalasClick();
    void chkVisiKlGrupaClick();
    void btPapildusAtlaseClick();
    // Moves the filter onto one received day with everything else open (a saved waybill outside it).
    void PariestUzDatumu(const QDate& d);

protected:
    void activated() override;

private:
    // The picker's choice shown by name, its "Visi" cleared; 0 when nothing was chosen.
    int izveleties(Window w, int preset, const QString& veids, const QString& tabula, QLineEdit* nosaukums,
                   QCheckBox* visi);
    void atcelt(int lapa);
    // the shared dialog belongs to the window that first opened it and may go before this filter
    QPointer<TAtlaseAtsk> m_atlase;
};

// "Pavadzīmes meklēšana": finds a waybill in the list by received date, supplier, number or goods.
class To_pavadzMeklet : public ui::Form {
public:
    To_pavadzMeklet(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    ui::RadioGroup* rgVeids = nullptr;
    QLineEdit *MeklDatSanem = nullptr, *MeklNrPavadz = nullptr, *shKlients = nullptr, *shPrece = nullptr;
    QPushButton *btKlients = nullptr, *btPrece = nullptr, *btMeklet = nullptr, *btAizvert = nullptr;
    int Klients = 0, Prece = 0;

    void VeidsMainits(int veids);
    void btKlientsClick();
    void btPreceClick();
    void btMekletClick();
};
