@echo off
rem Nyt batchprogram
echo Hej verden
pause
