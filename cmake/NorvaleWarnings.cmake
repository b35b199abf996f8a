# Warnings and sanitizers shared by every target of the project.
add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_MESSAGELOGCONTEXT)

if(NORVALE_SANITIZE STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
elseif(NORVALE_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
elseif(NOT NORVALE_SANITIZE STREQUAL "")
    message(FATAL_ERROR "NORVALE_SANITIZE must be empty, 'address' or 'thread'")
endif()
