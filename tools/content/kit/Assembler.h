#pragma once

#include "content/kit/Model.h"

class Assembler {
public:
    void Read(const std::string& text);
    Model Finish();

private:
    Model model;
};
