#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;
class QComboBox;
class QListWidget;
class QPushButton;

// "Nodaļu atlase atspoguļosanai": which departments the order editor's goods tab shows, and the
// primary and secondary department and group the editor's balance report reads. The list is the
// editor's ("3,12,"), read at showing and rewritten at closing.
class TNodalasVirsel : public ui::Form {
public:
    TNodalasVirsel(QWidget* owner, TMainFormDati& dati, QString& saraksts);
    TMainFormDati& Sesija;
    ~TNodalasVirsel() override;

    QListWidget* chkAtlasNodalas = nullptr;
    QComboBox *cmbNodala1 = nullptr, *cmbNodala2 = nullptr, *cmbNodaluGrupa1 = nullptr,
              *cmbNodaluGrupa2 = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    // However it closes, the checked departments become the editor's list.
    bool closing() override;

private:
    QString& m_saraksts;
};
