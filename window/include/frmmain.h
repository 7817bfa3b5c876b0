#pragma once

#include "commit.h"
#include "currency.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <array>

class Announcer;
class QHelpEvent;
class QLabel;
class QLineEdit;

/// The converter: one value shown in five notations and as four byte sizes. A field that is
/// left for another field, or in which Return is pressed, is read in its own notation and every
/// field is rewritten from it; Escape puts back what the field held.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FieldCount = commit::FieldCount;
    static constexpr int SizeCount = commit::SizeCount;

    explicit frmMain(QWidget *parent = nullptr);

    /// What field Index held after the last successful commit, or its start text.
    const QString &rememberedText(int Index) const { return strPrev[Index]; }

signals:
    /// Every rejected text asks for the beep through here; the program chooses the bell.
    void beeped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CentreOnWorkArea();
    void Form_Load();
    void txtData_GotFocus(int Index);
    void txtData_LostFocus(int Index);
    void txtData_DragDrop(int Index);
    [[nodiscard]] bool txtData_KeyPress(int Index, int key);
    void LeaveField(int Index, int next);
    void WriteFields();
    void UpdateSizes();
    [[nodiscard]] bool ShowRemembered(int Index);
    void PutBack(int Index);
    void AnnouncePutBack(int Index);
    void ShowHiddenText(QWidget *control, const QHelpEvent *event);
    void Restore(int Index);
    int fieldIndex(const QObject *object) const;

    std::array<QLineEdit *, FieldCount> txtData {};
    std::array<QString, FieldCount> strPrev;
    int enteredField = -1; // the field last entered, whose edit a return to it goes on with
    Currency curValue;
    std::array<QLabel *, SizeCount> sizeLabels {};
    std::array<QString, SizeCount> wholeSizes;
    QFont figureFace;
    QFont tooWideFont;
    Announcer *announcer = nullptr;
};
