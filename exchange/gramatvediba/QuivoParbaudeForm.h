#pragma once
#include "exchange/gramatvediba/ExpQuivoForm.h"
#include "exchange/gramatvediba/QuivoParbaude.h"

class QButtonGroup;
class QLabel;
class QListWidget;
namespace db {
class MemTable;
}
namespace ui {
class Grid;
}

// "Quivo datu pārbaude": the documents of a period beside what the Sorvelt database holds of them.
class TQuivoParbaude : public ui::Form {
public:
    TQuivoParbaude(QWidget* owner, QuivoSesijasAvots sesija);
    ~TQuivoParbaude() override;

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QLineEdit* shQuivoGDB = nullptr;
    QPushButton *btFailaIzvele = nullptr, *btAtlase = nullptr, *btAizvert = nullptr;
    QCheckBox *chkSanemsana = nullptr, *chkApmaksas = nullptr, *chkIzrakstisana = nullptr,
              *chkAtgriesana = nullptr, *chkParvietosana = nullptr, *chkQuivoTips = nullptr;
    QListWidget* chkApmVeidi = nullptr;
    QButtonGroup *rdAtlase = nullptr, *rdApstiprin = nullptr;
    QGroupBox* grpApstiprin = nullptr;
    ui::Grid* grdQuivoParbSaraksts = nullptr;
    QLabel *lbSavienojums = nullptr, *lbKopa = nullptr;

    // Opens the Sorvelt database of the path (its message in the status line when it cannot).
    void Pieslegties();
    // Builds the list again, looks its rows up and shows the total of all of them.
    void MakeSQL();
    // The ticked payment kinds' keys, each followed by ",".
    QString ApmaksuVeidi() const;
    const std::vector<QuivoParbaudesRinda>& Rindas() const { return m_rindas; }

protected:
    void activated() override;

private:
    void radit();
    QuivoSesijasAvots m_sesija;
    std::unique_ptr<SorveltDatubaze> m_sorvelt;
    std::vector<QuivoParbaudesRinda> m_rindas;
    // the rows the filter shows, as the grid reads them
    std::unique_ptr<db::MemTable> m_dati;
    bool m_buve = true;
};

extern TQuivoParbaude* QuivoParbaude;
// Gets or creates the window owned by `owner` (not shown).
TQuivoParbaude* GetQuivoParbaude(QWidget* owner, QuivoSesijasAvots sesija);
