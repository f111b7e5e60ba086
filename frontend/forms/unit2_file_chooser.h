#pragma once
// The file chooser `TForm2`: lists the project files of a directory (which becomes the working
// directory), reads a picked file into the model and previews it, and opens the main control form on
// a double click or Enter. Closing it in any way ends the program.
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class TForm2 : public forms::Form {
public:
    TForm2();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 文件信息"};
    forms::DriveComboBox DriveComboBox1{*this, "DriveComboBox1"};
    forms::DirectoryListBox DirectoryListBox1{*this, "DirectoryListBox1"};
    forms::FileListBox FileListBox1{*this, "FileListBox1"};
    forms::Label Label3{*this, "Label3", "结 构 预 览"};
    forms::Panel Panel2{*this, "Panel2", forms::Bevel::Lowered};
    forms::Image Image1{Panel2, "Image1"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::Button Button1{*this, "Button1", " 帮 助"};
    forms::Button Button3{*this, "Button3", " 退 出系统"};

    void FormCreate();
    void FormActivate();
    void FileListBox1Click();
    void FileListBox1DblClick();
    void FileListBox1KeyDown(int& key);
    void Button1Click();
    void Button3Click();

    // Steps 1 to 5 (pick) and 1 to 8 (open) with the selected file.
    bool pick_file();
    void open_file();
};

extern TForm2* Form2;
